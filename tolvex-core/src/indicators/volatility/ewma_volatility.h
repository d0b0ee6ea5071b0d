// RiskMetrics-style volatility: var = lambda * var + (1 - lambda) * r^2 over
// log returns, started at the first squared return; yields sqrt(var).
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/non_negative.h"
#include "result.h"

namespace tolvex {

class EwmaVolatility final : public CloseDriven<EwmaVolatility> {
 public:
  static Result<EwmaVolatility, IndicatorError> create(double lambda) {
    if (!std::isfinite(lambda) || lambda <= 0.0 || lambda >= 1.0)
      return err(IndicatorError::invalid_parameter(
          "EWMA volatility lambda must be in the open interval (0, 1)"));
    return EwmaVolatility(lambda);
  }

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close) {
    auto r = log_return_.feed(close);
    if (!r) return std::nullopt;
    double sq = *r * *r;
    var_ = var_ ? lambda_ * *var_ + weight_ * sq : sq;
    return std::sqrt(non_negative(*var_));
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit EwmaVolatility(double lambda) : lambda_(lambda), weight_(1.0 - lambda) {}

  double lambda_;
  double weight_;
  LogReturnStage log_return_;
  std::optional<double> var_;
};

}  // namespace tolvex
