// Coefficient of determination of the least-squares line through the last n
// closes, 0 to 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/regression_fit.h"
#include "result.h"

namespace tolvex {

class RSquared final : public CloseDriven<RSquared> {
 public:
  static Result<RSquared, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "R² needs period >= 2"));
    return RSquared(n);
  }

  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    double syy = core_.syy();
    // A flat window is fitted perfectly by a flat line.
    if (syy == 0) return 1.0;
    double slope = core_.slope();
    double nf = static_cast<double>(core_.period());
    double r2 = slope * slope * (core_.denominator() / nf) / syy;
    return std::clamp(r2, 0.0, 1.0);
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  explicit RSquared(std::size_t n) : core_(n) {}
  RegressionFit core_;
};

}  // namespace tolvex
