/*
 * Sums the true ranges after the opening bar into a mean that seeds the EMA. Each later range is
 * divided by the EMA before the EMA takes it in.
 */
#include "indicators/volatility/volatility_ratio.h"

#include "window.h"

namespace tolvex {

Result<VolatilityRatio, IndicatorError> VolatilityRatio::create(std::size_t n) {
  TOLVEX_TRY(check_period(n));
  return VolatilityRatio(n);
}

std::optional<double> VolatilityRatio::push(const Candle& bar) {
  bool first = !tr_.prev_close();
  double tr = tr_.push(bar);
  if (first) return std::nullopt;
  if (seen_ < n_) {
    sum_ += tr;
    if (++seen_ == n_) ema_ = sum_ / static_cast<double>(n_);
    return std::nullopt;
  }
  double prev = ema_;
  ema_ = alpha_ * tr + beta_ * prev;
  return prev > 0.0 ? tr / prev : 0.0;
}

}  // namespace tolvex
