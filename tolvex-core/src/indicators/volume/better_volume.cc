#include "indicators/volume/better_volume.h"

#include <limits>

namespace tolvex {

std::optional<double> BetterVolume::push(const Candle& bar) {
  const double range = bar.high - bar.low;
  Entry e;
  e.volume = bar.volume;
  e.range_volume = range * bar.volume;
  e.ranged = range > 0;
  // Volume per unit of range exists only for a bar with a range.
  e.volume_per_range = e.ranged ? bar.volume / range : 0.0;

  std::optional<double> out;
  if (seen_ + 1 >= n_) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double min_volume = kInf;
    double max_range_volume = -kInf;
    double max_volume_per_range = -kInf;
    older_.for_each([&](const Entry& o) {
      if (o.volume < min_volume) min_volume = o.volume;
      if (o.range_volume > max_range_volume) max_range_volume = o.range_volume;
      if (o.ranged && o.volume_per_range > max_volume_per_range)
        max_volume_per_range = o.volume_per_range;
    });
    const bool churn = e.ranged && e.volume_per_range > max_volume_per_range;
    if (e.range_volume > max_range_volume)
      out = churn ? 4.0 : (bar.close >= bar.open ? 3.0 : -3.0);
    else
      out = churn ? 2.0 : (e.volume < min_volume ? 1.0 : 0.0);
  }
  // With n = 1 there are no older bars to keep.
  if (n_ > 1) older_.push(e);
  if (seen_ < n_) ++seen_;
  return out;
}

}  // namespace tolvex
