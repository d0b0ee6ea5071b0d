// Basis of the perpetual: (mark - index) / index.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

// Holds no state, so each tick's value comes only from its own mark and index prices.
class FundingBasis final : public TickDriven<FundingBasis> {
 public:
  static Result<FundingBasis, IndicatorError> create() { return FundingBasis(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return relative_gap(tick.mark_price, tick.index_price);
  }
  // Because no history is kept, the very first tick already yields a value.
  std::size_t warmup() const override { return 1; }

 private:
  FundingBasis() = default;
};

}  // namespace tolvex
