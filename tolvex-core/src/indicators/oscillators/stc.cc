/*
 * Validates Stc parameters, then feeds each close to two EMA stages. Their difference, the MACD
 * line, feeds the first stochastic Round, and its smoothed output feeds the second. A value
 * appears only after both EMAs, then each Round's window, have filled.
 */
#include "indicators/oscillators/stc.h"

#include <cmath>

namespace tolvex {

Result<Stc, IndicatorError> Stc::create(std::size_t fast, std::size_t slow, std::size_t cycle,
                                        double factor) {
  if (fast == 0 || slow == 0 || cycle == 0) return err(IndicatorError::period_zero());
  if (fast >= slow)
    return err(IndicatorError::invalid_period("STC fast period must be strictly less than slow"));
  if (!(std::isfinite(factor) && factor > 0 && factor <= 1))
    return err(IndicatorError::invalid_period("STC factor must be a finite value in (0, 1]"));
  TOLVEX_TRY(check_period(fast));
  TOLVEX_TRY(check_period(slow));
  TOLVEX_TRY(check_period(cycle));
  return Stc(fast, slow, cycle, factor);
}

std::optional<double> Stc::Round::push(double x) {
  double hi = max_.push(x);
  double lo = min_.push(x);
  if (!max_.is_full()) return std::nullopt;
  // A flat window gives 0 rather than dividing by zero. For example, window {2, 4, 3} with x = 3
  // gives (3 - 2) * 100 / 2 = 50.
  double s = lo < hi ? (x - lo) * 100.0 / (hi - lo) : 0.0;
  if (!std::isfinite(s)) return std::nullopt;
  // The first full window seeds the smoothing with s itself. After that, with f = 0.5, a previous
  // value of 40 and s = 60, the result is 40 + 0.5 * 20 = 50.
  smoothed_ = smoothed_ ? *smoothed_ + f_ * (s - *smoothed_) : s;
  return smoothed_;
}

std::optional<double> Stc::push(double x) {
  auto f = fast_.push(x);
  auto s = slow_.push(x);
  if (!f || !s) return std::nullopt;
  double macd = *f - *s;
  if (!std::isfinite(macd)) return std::nullopt;
  auto pf = first_.push(macd);
  if (!pf) return std::nullopt;
  return second_.push(*pf);
}

}  // namespace tolvex
