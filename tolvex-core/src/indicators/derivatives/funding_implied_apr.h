// The funding rate annualised by the number of funding intervals per year:
// funding_rate * k.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FundingImpliedApr final : public TickDriven<FundingImpliedApr> {
 public:
  static Result<FundingImpliedApr, IndicatorError> create(double intervals_per_year) {
    // The negated comparison also rejects NaN, and isfinite rejects infinity, so only a finite
    // count above zero reaches the constructor.
    if (!std::isfinite(intervals_per_year) || !(intervals_per_year > 0.0))
      return err(
          IndicatorError::invalid_parameter("intervals_per_year must be finite and positive"));
    return FundingImpliedApr(intervals_per_year);
  }

  std::optional<double> push(const DerivativesTick& tick) {
    // For example, with the typical 1095 intervals a funding rate of 0.0001 gives 0.1095.
    return tick.funding_rate * intervals_per_year_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit FundingImpliedApr(double k) : intervals_per_year_(k) {}
  // Set once at creation and used as the multiplier on every tick.
  double intervals_per_year_;
};

}  // namespace tolvex
