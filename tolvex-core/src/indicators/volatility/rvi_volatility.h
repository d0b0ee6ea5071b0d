// Relative volatility index: the n-close population standard deviation is
// credited to "up" on a rising close and to "down" on a falling one; both
// are averaged Wilder-style (seeded with the mean of their first n values)
// and the value is 100 * up / (up + down), or 50 when both are 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/relative_volatility_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RviVolatility final : public CloseDriven<RviVolatility> {
 public:
  static Result<RviVolatility, IndicatorError> create(std::size_t n) {
    if (n == 0) return err(IndicatorError::period_zero());
    if (n == 1) return err(IndicatorError::invalid_period("RVI period must be >= 2"));
    TOLVEX_TRY(check_period(n));
    return RviVolatility(n);
  }

  std::optional<double> push(double close) { return stage_.push(close); }
  std::size_t warmup() const override { return stage_.warmup(); }

 private:
  explicit RviVolatility(std::size_t n) : stage_(n) {}
  RelativeVolatilityStage stage_;
};

}  // namespace tolvex
