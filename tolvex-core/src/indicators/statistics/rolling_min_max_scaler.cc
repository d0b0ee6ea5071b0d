/*
 * Scales the newest close into the range of the last n accepted closes.
 */
#include "indicators/statistics/rolling_min_max_scaler.h"

#include "indicators/common/period_rules.h"
#include "indicators/statistics/window_range.h"

namespace tolvex {

Result<RollingMinMaxScaler, IndicatorError> RollingMinMaxScaler::create(std::size_t n) {
  // The period must be at least 2.
  auto ok = check_zero_min_period(n, 2, "min-max scaler needs period >= 2");
  if (!ok) return err(ok.error());
  return RollingMinMaxScaler(n);
}

RollingMinMaxScaler::RollingMinMaxScaler(std::size_t n) : window_(n) {}

std::optional<double> RollingMinMaxScaler::update(const IndicatorInput& in) {
  auto x = finite_close(in);
  if (!x) return std::nullopt;
  return push(*x);
}

std::optional<double> RollingMinMaxScaler::push(double x) {
  window_.push(x);
  if (!window_.is_full()) return std::nullopt;
  WindowRange r = window_range(window_);
  double range = r.hi - r.lo;
  // x is in the window, so it lies between lo and hi and the result stays in [0, 1]. For {2, 6, 4}
  // with x = 4, (4 - 2) / 4 = 0.5.
  if (range > 0) return (x - r.lo) / range;
  // A flat window has no range to divide by, so it gives the middle value 0.5.
  return 0.5;
}

}  // namespace tolvex
