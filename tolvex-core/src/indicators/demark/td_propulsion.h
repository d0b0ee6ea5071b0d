// TD Propulsion: +1 for a bar opening at or above the previous close and
// closing above the previous high; -1 for one opening at or below the
// previous close and closing below the previous low.
#pragma once

#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdPropulsion final : public PreviousBarsFlag<TdPropulsion, 1> {
 public:
  static Result<TdPropulsion, IndicatorError> create() { return TdPropulsion(); }

  static double flag(const Candle& bar, const PreviousBars<1>& ago) {
    const Candle& prev = ago.ago(1);
    if (bar.open >= prev.close && bar.close > prev.high) return 1.0;
    if (bar.close < prev.low && bar.open <= prev.close) return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
