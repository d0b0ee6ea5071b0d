// +1 for three falling black bars, a black bar with an upper shadow, and a
// white bar opening above its open and closing above its high.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class LadderBottom final : public BarPattern<LadderBottom, 5> {
 public:
  static Result<LadderBottom, IndicatorError> create() { return LadderBottom(); }

  static double rule(const candles::Bars<5>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4, bar5] = bars;
    return bar1.black() && bar2.black() && bar3.black() && bar1.o > bar2.o && bar2.o > bar3.o &&
                   bar1.c > bar2.c && bar2.c > bar3.c && bar4.black() && bar4.h > bar4.o &&
                   bar5.white() && bar5.o > bar4.o && bar5.c > bar4.h
               ? kBullish
               : kAbsent;
  }

 private:
  LadderBottom() = default;
};

}  // namespace tolvex
