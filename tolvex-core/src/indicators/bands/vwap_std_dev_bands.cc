/*
 * Each bar's typical price is accumulated volume-weighted, measured from the first bar's typical
 * price, into sums that are never reset. Push yields nothing until some volume has been seen, then
 * passes the upper, middle, lower and stddev values to publish.
 */
#include "indicators/bands/vwap_std_dev_bands.h"

#include <algorithm>
#include <cmath>

#include "indicators/bands/band_checks.h"

namespace tolvex {

Result<VwapStdDevBands, IndicatorError> VwapStdDevBands::create(double k) {
  TOLVEX_TRY(check_multiplier(k));
  return VwapStdDevBands(k);
}

std::optional<double> VwapStdDevBands::push(const Candle& bar) {
  double tp = (bar.high + bar.low + bar.close) / 3;
  if (!shift_) shift_ = tp;
  double d = tp - *shift_;
  volume_ += bar.volume;
  weighted_ += bar.volume * d;
  weighted_sq_ += bar.volume * (d * d);
  if (volume_ == 0) return std::nullopt;
  double a = weighted_ / volume_;
  double vwap = *shift_ + a;
  // Variance is taken as mean(d²) - mean(d)². It is clamped at 0 because rounding can leave it
  // slightly negative, which would make sqrt give NaN.
  double sd = std::sqrt(std::max(weighted_sq_ / volume_ - a * a, 0.0));
  return publish(
      {{"upper", vwap + k_ * sd}, {"middle", vwap}, {"lower", vwap - k_ * sd}, {"stddev", sd}});
}

}  // namespace tolvex
