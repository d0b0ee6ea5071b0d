/*
 * Each close enters a sorted window, and nothing is published until the window is full. From then
 * on, the mean is summed from the window in arrival order. The window's deviations are taken in
 * sorted order relative to that mean, and their q-quantile, scaled by the mean's magnitude, sets a
 * band symmetric about it.
 */
#include "indicators/bands/bomar_bands.h"

#include <algorithm>
#include <cmath>

#include "indicators/bands/sorted_deviations.h"
#include "indicators/common/order_statistics.h"

namespace tolvex {

Result<BomarBands, IndicatorError> BomarBands::create(std::size_t n, double q) {
  TOLVEX_TRY(check_period(n));
  // The negated test also rejects a NaN q, for which every comparison is false.
  if (!(std::isfinite(q) && q > 0 && q <= 1))
    return err(IndicatorError::invalid_parameter(
        "bomar bands coverage must be a finite value in (0.0, 1.0]"));
  return BomarBands(n, q);
}

std::optional<double> BomarBands::push(double close) {
  size_on_fill(deviations_, window_.len(), window_.window());
  window_.push(close);
  if (!window_.is_full()) return std::nullopt;

  // Summed afresh from the window on every step, so no drift accumulates.
  double sum = -0.0;
  window_.arrival().for_each([&](double v) { sum += v; });
  double mean = sum / static_cast<double>(window_.window());
  double scale = std::fabs(mean);
  // With a zero mean the scale is also zero, so the deviations are zeroed and both bands sit on
  // the mean.
  if (mean != 0) {
    sorted_deviations(window_.sorted(), mean, scale, deviations_);
  } else {
    std::fill(deviations_.begin(), deviations_.end(), 0.0);
  }
  double t = interpolated_quantile(deviations_, q_);
  return publish({{"upper", mean + scale * t}, {"middle", mean}, {"lower", mean - scale * t}});
}

}  // namespace tolvex
