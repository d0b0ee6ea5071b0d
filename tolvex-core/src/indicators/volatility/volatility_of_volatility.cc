/*
 * Chains a log return, a w-wide window of returns and a v-wide window of their sample standard
 * deviations, giving the first value on close w + v.
 */
#include "indicators/volatility/volatility_of_volatility.h"

#include <cmath>

namespace tolvex {

Result<VolatilityOfVolatility, IndicatorError> VolatilityOfVolatility::create(std::size_t w,
                                                                              std::size_t v) {
  // A sample variance needs at least two values, so 0 and 1 are refused for both windows.
  if (w == 0 || v == 0) return err(IndicatorError::period_zero());
  if (w == 1 || v == 1)
    return err(IndicatorError::invalid_period("vol-of-vol windows must both be >= 2"));
  TOLVEX_TRY(check_period(w));
  TOLVEX_TRY(check_period(v));
  return VolatilityOfVolatility(w, v);
}

std::optional<double> VolatilityOfVolatility::push(double close) {
  auto r = log_return_.feed(close);
  if (!r) return std::nullopt;
  returns_.push(*r);
  if (!returns_.is_full()) return std::nullopt;
  vols_.push(std::sqrt(returns_.sample_variance()));
  if (!vols_.is_full()) return std::nullopt;
  return std::sqrt(vols_.sample_variance());
}

}  // namespace tolvex
