#include "indicators/microstructure/vpin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvex {

Result<Vpin, IndicatorError> Vpin::create(double bucket_volume, std::size_t buckets) {
  TOLVEX_TRY(check_period(buckets));
  if (!(std::isfinite(bucket_volume) && bucket_volume > 0.0))
    return err(IndicatorError::invalid_parameter("VPIN bucket_volume must be finite and positive"));
  return Vpin(bucket_volume, buckets);
}

double Vpin::capped(double q, double room) const {
  const double n = static_cast<double>(buckets_);
  // A negative "infinite size" is no volume at all, as any negative size.
  if (std::isinf(q)) return q > 0.0 ? room + n * volume_ : 0.0;
  if (q > room && (q - room) / volume_ > n)
    return room + n * volume_ + std::fmod(q - room, volume_);
  return q;
}

std::optional<double> Vpin::push(const TradePrint& t) {
  const bool buy = t.side == TradeSide::Buy;
  double left = capped(t.size, volume_ - (buy_ + sell_));
  // When n V overflows the capped volume is infinite and would never run
  // out: the buckets it can still reach are the open one and n more.
  std::size_t completions =
      std::isinf(left) ? buckets_ + 1 : std::numeric_limits<std::size_t>::max();
  while (left > 0.0 && completions > 0) {
    // The filled volume is re-read on every pass, and a bucket is complete
    // once it holds V or more: 0.1 + 0.2 never equals 0.3 exactly.
    const double take = std::min(left, volume_ - (buy_ + sell_));
    (buy ? buy_ : sell_) += take;
    left -= take;
    if (buy_ + sell_ >= volume_) {
      imbalances_.push(std::fabs(buy_ - sell_));
      buy_ = 0.0;
      sell_ = 0.0;
      --completions;
    }
  }
  if (!imbalances_.is_full()) return std::nullopt;
  return imbalances_.sum() / (volume_ * static_cast<double>(buckets_));
}

}  // namespace tolvex
