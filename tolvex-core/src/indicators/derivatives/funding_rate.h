// The tick's funding rate.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"

namespace tolvex {

// Passes the funding rate through unchanged with no state, so every tick, the first included,
// gives a value.
class FundingRate final : public TickDriven<FundingRate> {
 public:
  static Result<FundingRate, IndicatorError> create() { return FundingRate(); }

  std::optional<double> push(const DerivativesTick& tick) { return tick.funding_rate; }
  std::size_t warmup() const override { return 1; }

 private:
  FundingRate() = default;
};

}  // namespace tolvex
