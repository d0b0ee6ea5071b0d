// Two bars of one colour with a gap between them, and a bar of the other
// colour opening in the second body and closing inside the gap: +1 up, -1
// down.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class TasukiGap final : public BarPattern<TasukiGap, 3> {
 public:
  static Result<TasukiGap, IndicatorError> create() { return TasukiGap(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return either(
        bar1.white() && bar2.white() && bar2.o > bar1.c && bar3.black() &&
            strictly_between(bar2.o, bar3.o, bar2.c) && strictly_between(bar1.c, bar3.c, bar2.o),
        bar1.black() && bar2.black() && bar2.o < bar1.c && bar3.white() &&
            strictly_between(bar2.c, bar3.o, bar2.o) && strictly_between(bar2.o, bar3.c, bar1.c));
  }

 private:
  TasukiGap() = default;
};

}  // namespace tolvex
