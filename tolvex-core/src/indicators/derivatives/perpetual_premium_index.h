// Premium of the perpetual's mark price over the index: (mark - index) / index.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class PerpetualPremiumIndex final : public TickDriven<PerpetualPremiumIndex> {
 public:
  static Result<PerpetualPremiumIndex, IndicatorError> create() { return PerpetualPremiumIndex(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return relative_gap(tick.mark_price, tick.index_price);
  }
  std::size_t warmup() const override { return 1; }

 private:
  PerpetualPremiumIndex() = default;
};

}  // namespace tolvex
