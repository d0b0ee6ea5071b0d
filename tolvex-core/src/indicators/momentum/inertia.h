// Dorsey's inertia: the relative volatility index of the close smoothed by
// its n-step least-squares line (the line's value at the newest point).
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/linear_regression_stage.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/relative_volatility_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Inertia final : public BarDriven<Inertia> {
 public:
  static Result<Inertia, IndicatorError> create(std::size_t a, std::size_t n) {
    if (a == 0 || n == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_min_period(a, 2, "RVI period must be >= 2"));
    TOLVEX_TRY(check_min_period(n, 2, "linear regression needs period >= 2"));
    return Inertia(a, n);
  }

  // The bar is validated as a whole, but only its close is read.
  std::optional<double> push(const Candle& bar) {
    auto r = rvi_.push(bar.close);
    if (!r || !std::isfinite(*r)) return std::nullopt;
    return line_.push(*r);
  }
  std::size_t warmup() const override { return rvi_.warmup() + line_.period() - 1; }

 private:
  Inertia(std::size_t a, std::size_t n) : rvi_(a), line_(n) {}
  RelativeVolatilityStage rvi_;
  LinearRegressionStage line_;
};

}  // namespace tolvex
