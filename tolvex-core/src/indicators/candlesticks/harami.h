// A smaller opposite-coloured body inside the previous body: +1 white inside
// black, -1 black inside white.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Harami final : public BarPattern<Harami, 2> {
 public:
  static Result<Harami, IndicatorError> create() { return Harami(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    if (bar2.c == bar2.o) return kAbsent;
    if (bar1.body() == 0 || bar2.body() >= bar1.body()) return kAbsent;
    return either(bar1.black() && bar2.white() && bar2.o >= bar1.c && bar2.c <= bar1.o,
                  bar1.white() && bar2.black() && bar2.o <= bar1.c && bar2.c >= bar1.o);
  }

 private:
  Harami() = default;
};

}  // namespace tolvex
