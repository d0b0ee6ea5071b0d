// Slope of the least-squares line through the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/regression_fit.h"
#include "result.h"

namespace tolvex {

// Wraps a RegressionFit and reports its slope as the output; closes arrive through push.
class LinRegSlope final : public CloseDriven<LinRegSlope> {
 public:
  static Result<LinRegSlope, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "linear regression slope needs period >= 2"));
    return LinRegSlope(n);
  }

  // Returns nothing until the fit holds n closes, then returns the current slope on every push.
  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    return core_.slope();
  }
  // Warmup is the fit's period: the number of accepted closes pushed before the first value
  // appears.
  std::size_t warmup() const override { return core_.period(); }

 private:
  explicit LinRegSlope(std::size_t n) : core_(n) {}
  RegressionFit core_;
};

}  // namespace tolvex
