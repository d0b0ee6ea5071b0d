// Taker buy volume over taker sell volume; 0 when the sell volume is 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TakerBuySellRatio final : public TickDriven<TakerBuySellRatio> {
 public:
  static Result<TakerBuySellRatio, IndicatorError> create() { return TakerBuySellRatio(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return ratio_or_zero(tick.taker_buy_volume, tick.taker_sell_volume);
  }
  std::size_t warmup() const override { return 1; }

 private:
  TakerBuySellRatio() = default;
};

}  // namespace tolvex
