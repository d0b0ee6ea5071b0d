/*
 * Turns the slope of the least-squares fit over the last n accepted closes into an angle in
 * degrees.
 */
#include "indicators/statistics/lin_reg_angle.h"

#include <cmath>

#include "indicators/common/period_rules.h"

namespace tolvex {

namespace {
// 180 / π, which converts the radians from atan into degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace

Result<LinRegAngle, IndicatorError> LinRegAngle::create(std::size_t n) {
  auto ok = check_min_period(n, 2, "linear regression slope needs period >= 2");
  if (!ok) return err(ok.error());
  return LinRegAngle(n);
}

LinRegAngle::LinRegAngle(std::size_t n) : core_(n) {}

// Only closes that finite_close yields are pushed; any other bar leaves the fit unchanged.
std::optional<double> LinRegAngle::update(const IndicatorInput& in) {
  auto x = finite_close(in);
  if (!x) return std::nullopt;
  return push(*x);
}

std::optional<double> LinRegAngle::push(double x) {
  core_.push(x);
  if (!core_.is_full()) return std::nullopt;
  // atan keeps the angle inside (-90, 90); a slope of 1 gives 45.
  return std::atan(core_.slope()) * kDegreesPerRadian;
}

}  // namespace tolvex
