/*
 * Feeds each bar's range through the EMA into a window of b + 1 EMA values and compares the newest
 * value with the oldest.
 */
#include "indicators/volatility/chaikin_volatility.h"

#include <cmath>

namespace tolvex {

Result<ChaikinVolatility, IndicatorError> ChaikinVolatility::create(std::size_t a, std::size_t b) {
  TOLVEX_TRY(check_period(a));
  TOLVEX_TRY(check_period(b));
  return ChaikinVolatility(a, b);
}

std::optional<double> ChaikinVolatility::push(const Candle& bar) {
  double range = bar.high - bar.low;
  // Bars with a non-finite range are skipped and never reach the EMA.
  if (!std::isfinite(range)) return std::nullopt;
  auto ema = ema_.push(range);
  if (!ema || !std::isfinite(*ema)) return std::nullopt;
  lagged_.push(*ema);
  if (!lagged_.is_full()) return std::nullopt;
  double old = lagged_.oldest();
  if (old == 0.0) return 0.0;
  return (*ema - old) / old * 100.0;
}

}  // namespace tolvex
