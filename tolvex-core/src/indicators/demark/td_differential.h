// TD Differential: +1 for a second lower close whose buying pressure grew
// while its selling pressure shrank; -1 for a second higher close whose
// selling pressure grew while its buying pressure shrank. A bar's buying
// pressure is its close above the lower of its low and the close before it,
// its selling pressure the higher of its high and that close above its
// close.
#pragma once

#include <algorithm>
#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdDifferential final : public PreviousBarsFlag<TdDifferential, 2> {
 public:
  static Result<TdDifferential, IndicatorError> create() { return TdDifferential(); }

  static double flag(const Candle& bar, const PreviousBars<2>& ago) {
    const Candle& prev = ago.ago(1);
    const Candle& before = ago.ago(2);
    const double bp = bar.close - std::min(bar.low, prev.close);
    const double sp = std::max(bar.high, prev.close) - bar.close;
    const double prev_bp = prev.close - std::min(prev.low, before.close);
    const double prev_sp = std::max(prev.high, before.close) - prev.close;
    if (bar.close < prev.close && prev.close < before.close && sp < prev_sp && bp > prev_bp)
      return 1.0;
    if (bar.close > prev.close && prev.close > before.close && sp > prev_sp && bp < prev_bp)
      return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
