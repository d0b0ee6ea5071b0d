// TD CLOP: +1 for a bar opening below both the previous open and close and
// closing above both; -1 for the mirror image.
#pragma once

#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdClop final : public PreviousBarsFlag<TdClop, 1> {
 public:
  static Result<TdClop, IndicatorError> create() { return TdClop(); }

  static double flag(const Candle& bar, const PreviousBars<1>& ago) {
    const Candle& prev = ago.ago(1);
    if (bar.open < prev.open && bar.open < prev.close && bar.close > prev.open &&
        bar.close > prev.close)
      return 1.0;
    if (bar.close < prev.open && bar.close < prev.close && bar.open > prev.open &&
        bar.open > prev.close)
      return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
