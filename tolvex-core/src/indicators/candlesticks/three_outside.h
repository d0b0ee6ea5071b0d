// An engulfing confirmed by the third bar: +1 up, -1 down.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

// Reads three bars through BarPattern: bar1 and bar2 must form an opposite-coloured engulfing, and
// bar3 must continue in bar2's direction.
class ThreeOutside final : public BarPattern<ThreeOutside, 3> {
 public:
  static Result<ThreeOutside, IndicatorError> create() { return ThreeOutside(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    // A first bar with no body has no colour to be engulfed, so it is rejected before the colour
    // tests.
    if (bar1.c == bar1.o) return kAbsent;
    // The second body must be strictly longer than the first, so equal bodies of 2 and 2 give no
    // signal.
    if (bar2.body() <= bar1.body()) return kAbsent;
    // For example, bar1 o=10 c=8, then bar2 o=7.5 c=10.5, then a white bar3 closing at 11 gives
    // +1. The mirror case with colours and inequalities reversed gives -1.
    return either(bar1.black() && bar2.white() && bar2.o <= bar1.c && bar2.c >= bar1.o &&
                      bar3.white() && bar3.c > bar2.c,
                  bar1.white() && bar2.black() && bar2.o >= bar1.c && bar2.c <= bar1.o &&
                      bar3.black() && bar3.c < bar2.c);
  }

 private:
  ThreeOutside() = default;
};

}  // namespace tolvex
