// Time series forecast: the least-squares line of the last n closes extended
// one bar ahead.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/regression_fit.h"
#include "result.h"

namespace tolvex {

class Tsf final : public CloseDriven<Tsf> {
 public:
  static Result<Tsf, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "time series forecast needs period >= 2"));
    return Tsf(n);
  }

  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    return static_cast<double>(core_.period()) * core_.slope() + core_.intercept();
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  explicit Tsf(std::size_t n) : core_(n) {}
  RegressionFit core_;
};

}  // namespace tolvex
