// Value at the oldest bar of the least-squares line through the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/regression_fit.h"
#include "result.h"

namespace tolvex {

class LinRegIntercept final : public CloseDriven<LinRegIntercept> {
 public:
  static Result<LinRegIntercept, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "linear regression intercept needs period >= 2"));
    return LinRegIntercept(n);
  }

  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    return core_.intercept();
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  explicit LinRegIntercept(std::size_t n) : core_(n) {}
  RegressionFit core_;
};

}  // namespace tolvex
