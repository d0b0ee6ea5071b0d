// Chande forecast oscillator: the close's distance from the n-close
// regression line at the newest point, in percent of the close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/last_value.h"
#include "indicators/common/linear_regression_stage.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class Cfo final : public CloseDriven<Cfo> {
 public:
  static Result<Cfo, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "linear regression needs period >= 2"));
    return Cfo(n);
  }

  std::optional<double> push(double x) {
    auto line = line_.push(x);
    if (!line) return std::nullopt;
    // A zero close has no percentage; the last reading stands.
    if (x == 0.0) return last_.get();
    return last_.set((x - *line) * 100.0 / x);
  }
  std::size_t warmup() const override { return line_.period(); }

 private:
  explicit Cfo(std::size_t n) : line_(n) {}
  LinearRegressionStage line_;
  LastValue last_;
};

}  // namespace tolvex
