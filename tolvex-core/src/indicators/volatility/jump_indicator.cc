/*
 * Tests each log return against the earlier returns before pushing it, so flags start once n
 * returns are held and a return never widens its own band.
 */
#include "indicators/volatility/jump_indicator.h"

#include <cmath>

#include "indicators/common/period_rules.h"

namespace tolvex {

Result<JumpIndicator, IndicatorError> JumpIndicator::create(std::size_t n, double k) {
  TOLVEX_TRY(check_min_period(n, 2, "jump indicator needs period >= 2"));
  if (!std::isfinite(k) || k <= 0.0)
    return err(
        IndicatorError::invalid_parameter("jump indicator threshold must be finite and positive"));
  return JumpIndicator(n, k);
}

std::optional<double> JumpIndicator::push(double close) {
  auto r = log_return_.feed(close);
  if (!r) return std::nullopt;
  std::optional<double> flag;
  if (returns_.is_full()) {
    double var = returns_.sample_variance();
    flag = 0.0;
    // A zero variance would give a zero band that flags any deviation, so it yields 0 instead.
    if (var != 0.0) {
      double band = k_ * std::sqrt(var);
      double d = *r - returns_.mean();
      if (d > band) flag = 1.0;
      if (d < -band) flag = -1.0;
    }
  }
  returns_.push(*r);
  return flag;
}

}  // namespace tolvex
