// TD CLOPWIN: a bar whose open and close both lie within the previous bar's
// body (bounds included); +1 when it closes at or above its open, -1 below.
#pragma once

#include <algorithm>
#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdClopwin final : public PreviousBarsFlag<TdClopwin, 1> {
 public:
  static Result<TdClopwin, IndicatorError> create() { return TdClopwin(); }

  static double flag(const Candle& bar, const PreviousBars<1>& ago) {
    const Candle& prev = ago.ago(1);
    const double lo = std::min(prev.open, prev.close);
    const double hi = std::max(prev.open, prev.close);
    const bool inside = bar.open >= lo && bar.open <= hi && bar.close >= lo && bar.close <= hi;
    if (!inside) return 0.0;
    return bar.close >= bar.open ? 1.0 : -1.0;
  }
};

}  // namespace tolvex
