// Spread of the dated future over the perpetual: (futures - mark) / mark.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class CalendarSpread final : public TickDriven<CalendarSpread> {
 public:
  static Result<CalendarSpread, IndicatorError> create() { return CalendarSpread(); }

  std::optional<double> push(const DerivativesTick& tick) {
    return relative_gap(tick.futures_price, tick.mark_price);
  }
  std::size_t warmup() const override { return 1; }

 private:
  CalendarSpread() = default;
};

}  // namespace tolvex
