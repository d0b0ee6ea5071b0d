// TD Trap: after an inside bar (range strictly within the bar before it), +1
// for a close above the inside bar's high, -1 for a close below its low.
#pragma once

#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdTrap final : public PreviousBarsFlag<TdTrap, 2> {
 public:
  static Result<TdTrap, IndicatorError> create() { return TdTrap(); }

  static double flag(const Candle& bar, const PreviousBars<2>& ago) {
    const Candle& prev = ago.ago(1);
    const Candle& before = ago.ago(2);
    if (!(prev.high < before.high && prev.low > before.low)) return 0.0;
    if (bar.close > prev.high) return 1.0;
    if (bar.close < prev.low) return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
