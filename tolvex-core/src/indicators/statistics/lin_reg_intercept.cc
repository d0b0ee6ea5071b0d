/*
 * Reports the intercept of the least-squares fit over the last n accepted closes once the fit's
 * window is full.
 */
#include "indicators/statistics/lin_reg_intercept.h"

#include "indicators/common/period_rules.h"

namespace tolvex {

// Periods below 2 are rejected, since a line needs two points.
Result<LinRegIntercept, IndicatorError> LinRegIntercept::create(std::size_t n) {
  auto ok = check_min_period(n, 2, "linear regression intercept needs period >= 2");
  if (!ok) return err(ok.error());
  return LinRegIntercept(n);
}

LinRegIntercept::LinRegIntercept(std::size_t n) : core_(n) {}

// Skips any input for which finite_close yields nothing, so such bars neither fill nor shift the
// window.
std::optional<double> LinRegIntercept::update(const IndicatorInput& in) {
  auto x = finite_close(in);
  if (!x) return std::nullopt;
  return push(*x);
}

std::optional<double> LinRegIntercept::push(double x) {
  core_.push(x);
  if (!core_.is_full()) return std::nullopt;
  return core_.intercept();
}

}  // namespace tolvex
