// TD Open: +1 for a bar opening below the previous low and trading back above
// it; -1 for one opening above the previous high and trading back below it.
#pragma once

#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdOpen final : public PreviousBarsFlag<TdOpen, 1> {
 public:
  static Result<TdOpen, IndicatorError> create() { return TdOpen(); }

  static double flag(const Candle& bar, const PreviousBars<1>& ago) {
    const Candle& prev = ago.ago(1);
    if (bar.open < prev.low && bar.high > prev.low) return 1.0;
    if (bar.open > prev.high && bar.low < prev.high) return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
