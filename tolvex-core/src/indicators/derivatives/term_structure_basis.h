// Basis of the dated future: (futures - index) / index.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

// Each value needs only the current tick. Through TickDriven, a step without a derivatives tick
// never reaches push and gives no value.
class TermStructureBasis final : public TickDriven<TermStructureBasis> {
 public:
  static Result<TermStructureBasis, IndicatorError> create() { return TermStructureBasis(); }

  std::optional<double> push(const DerivativesTick& tick) {
    // Example: futures 101 and index 100 give (101 - 100) / 100 = 0.01. The index price is
    // validated above 0, so the division never meets a zero divisor.
    return relative_gap(tick.futures_price, tick.index_price);
  }
  std::size_t warmup() const override { return 1; }

 private:
  TermStructureBasis() = default;
};

}  // namespace tolvex
