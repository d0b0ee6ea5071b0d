// Standard error bands: the regression line of the last n closes with bands
// at m standard errors of the estimate (residuals over n - 2 degrees of
// freedom).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/regression_channel.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class StandardErrorBands final : public CloseDriven<StandardErrorBands, MultiOutputEvaluator> {
 public:
  static Result<StandardErrorBands, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_min_period(n, 3, "standard error bands need period >= 3"));
    TOLVEX_TRY(check_multiplier(m));
    return StandardErrorBands(n, m);
  }

  std::optional<double> push(double close) {
    auto b = channel_.push(close);
    if (!b) return std::nullopt;
    return publish({{"upper", b->upper}, {"middle", b->middle}, {"lower", b->lower}});
  }
  std::size_t warmup() const override { return channel_.period(); }

 private:
  StandardErrorBands(std::size_t n, double m) : channel_(n, m, 2) {}

  RegressionChannel channel_;
};

}  // namespace tolvex
