/*
 * Chains two EMAs of the bar range and sums their ratio over s bars; a non-finite range or EMA
 * skips the bar.
 */
#include "indicators/volatility/mass_index.h"

#include <cmath>

#include "window.h"

namespace tolvex {

Result<MassIndex, IndicatorError> MassIndex::create(std::size_t a, std::size_t s) {
  if (a == 0 || s == 0) return err(IndicatorError::period_zero());
  TOLVEX_TRY(check_period(a));
  TOLVEX_TRY(check_period(s));
  return MassIndex(a, s);
}

std::optional<double> MassIndex::push(const Candle& bar) {
  double range = bar.high - bar.low;
  if (!std::isfinite(range)) return std::nullopt;
  auto e1 = single_.push(range);
  if (!e1 || !std::isfinite(*e1)) return std::nullopt;
  auto e2 = double_.push(*e1);
  if (!e2 || !std::isfinite(*e2)) return std::nullopt;
  // A zero double EMA would divide by zero, so the ratio counts as 1.
  double ratio = *e2 == 0.0 ? 1.0 : *e1 / *e2;
  ratios_.push(ratio);
  if (!ratios_.is_full()) return std::nullopt;
  return ratios_.sum();
}

}  // namespace tolvex
