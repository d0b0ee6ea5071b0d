// A body that engulfs the previous opposite-coloured body: +1 white over
// black, -1 black over white.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Engulfing final : public BarPattern<Engulfing, 2> {
 public:
  static Result<Engulfing, IndicatorError> create() { return Engulfing(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    if (bar1.c == bar1.o || bar2.body() <= bar1.body()) return kAbsent;
    return either(bar1.black() && bar2.white() && bar2.c >= bar1.o && bar2.o <= bar1.c,
                  bar1.white() && bar2.black() && bar2.o >= bar1.c && bar2.c <= bar1.o);
  }

 private:
  Engulfing() = default;
};

}  // namespace tolvex
