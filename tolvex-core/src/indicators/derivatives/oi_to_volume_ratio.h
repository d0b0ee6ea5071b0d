// Open interest over the tick's taker volume (sell + buy); 0 when there is none.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class OiToVolumeRatio final : public TickDriven<OiToVolumeRatio> {
 public:
  static Result<OiToVolumeRatio, IndicatorError> create() { return OiToVolumeRatio(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return ratio_or_zero(tick.open_interest, tick.taker_sell_volume + tick.taker_buy_volume);
  }
  std::size_t warmup() const override { return 1; }

 private:
  OiToVolumeRatio() = default;
};

}  // namespace tolvex
