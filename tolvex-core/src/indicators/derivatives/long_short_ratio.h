// Long size over short size; 0 when the short size is 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class LongShortRatio final : public TickDriven<LongShortRatio> {
 public:
  static Result<LongShortRatio, IndicatorError> create() { return LongShortRatio(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return ratio_or_zero(tick.long_size, tick.short_size);
  }
  std::size_t warmup() const override { return 1; }

 private:
  LongShortRatio() = default;
};

}  // namespace tolvex
