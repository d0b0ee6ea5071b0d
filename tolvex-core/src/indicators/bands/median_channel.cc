/*
 * Keeps the last n closes sorted and takes their interpolated median. It then takes the median of
 * the absolute deviations from that median, with 1.0 passed as the scale, and sets bands m times
 * that value on either side.
 */
#include "indicators/bands/median_channel.h"

#include "indicators/bands/band_checks.h"
#include "indicators/bands/sorted_deviations.h"
#include "indicators/common/order_statistics.h"

namespace tolvex {

Result<MedianChannel, IndicatorError> MedianChannel::create(std::size_t n, double m) {
  TOLVEX_TRY(check_period_multiplier(n, m));
  return MedianChannel(n, m);
}

std::optional<double> MedianChannel::push(double close) {
  // This runs before the push, using the pre-push length, so deviations_ is sized as the window
  // fills and is then reused on every bar.
  size_on_fill(deviations_, window_.len(), window_.window());
  window_.push(close);
  if (!window_.is_full()) return std::nullopt;
  const auto& d = window_.sorted();
  double median = interpolated_quantile(d, 0.5);
  sorted_deviations(d, median, 1.0, deviations_);
  double mad = interpolated_quantile(deviations_, 0.5);
  return publish({{"upper", median + m_ * mad}, {"middle", median}, {"lower", median - m_ * mad}});
}

}  // namespace tolvex
