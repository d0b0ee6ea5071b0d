// Value at the newest bar of the least-squares line through the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/linear_regression_stage.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class LinearRegression final : public CloseDriven<LinearRegression> {
 public:
  static Result<LinearRegression, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "linear regression needs period >= 2"));
    return LinearRegression(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit LinearRegression(std::size_t n) : stage_(n) {}
  LinearRegressionStage stage_;
};

}  // namespace tolvex
