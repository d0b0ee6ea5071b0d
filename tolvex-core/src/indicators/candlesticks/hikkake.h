// An inside bar followed by a false breakout: +1 when the third bar breaks
// down, -1 when it breaks up. Highs and lows only.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Hikkake final : public BarPattern<Hikkake, 3> {
 public:
  static Result<Hikkake, IndicatorError> create() { return Hikkake(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    if (!inside(bar1, bar2)) return kAbsent;
    return either(bar3.h < bar2.h && bar3.l<bar2.l, bar3.l> bar2.l && bar3.h > bar2.h);
  }

 private:
  Hikkake() = default;
};

}  // namespace tolvex
