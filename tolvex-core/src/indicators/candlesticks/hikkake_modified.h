// Two nested inside bars, the second closing near an extreme of its range,
// then a false breakout: +1 down, -1 up.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class HikkakeModified final : public BarPattern<HikkakeModified, 4> {
 public:
  static Result<HikkakeModified, IndicatorError> create() { return HikkakeModified(); }

  static double rule(const candles::Bars<4>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4] = bars;
    if (!inside(bar1, bar2) || !inside(bar2, bar3)) return kAbsent;
    const double q = 0.2 * bar2.range();
    return either(bar2.c <= bar2.l + q && bar4.h < bar3.h && bar4.l<bar3.l, bar4.l> bar3.l &&
                  bar4.h > bar3.h && bar2.c >= bar2.h - q);
  }

 private:
  HikkakeModified() = default;
};

}  // namespace tolvex
