/*
 * Ranks the newest close among the last n accepted closes by counting smaller and equal values in
 * one pass.
 */
#include "indicators/statistics/rolling_percentile_rank.h"

namespace tolvex {

Result<RollingPercentileRank, IndicatorError> RollingPercentileRank::create(std::size_t n) {
  TOLVEX_TRY(check_period(n));
  return RollingPercentileRank(n);
}

RollingPercentileRank::RollingPercentileRank(std::size_t n) : window_(n) {}

std::optional<double> RollingPercentileRank::push(double x) {
  window_.push(x);
  if (!window_.is_full()) return std::nullopt;
  std::size_t below = 0;
  std::size_t equal = 0;
  window_.for_each([&](double v) {
    if (v < x)
      ++below;
    else if (v == x)
      ++equal;
  });
  // The window holds x itself, so equal is at least 1 and the result is at least 50 / n. For {1,
  // 3, 3, 5} with x = 3, (1 + 0.5 · 2) / 4 · 100 = 50.
  return (static_cast<double>(below) + 0.5 * static_cast<double>(equal)) /
         static_cast<double>(window_.capacity()) * 100.0;
}

}  // namespace tolvex
