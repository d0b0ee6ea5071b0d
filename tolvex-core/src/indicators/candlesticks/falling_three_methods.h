// -1 for a long black bar, three small rising white bars within its range,
// and a long black bar closing below the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class FallingThreeMethods final : public BarPattern<FallingThreeMethods, 5> {
 public:
  static Result<FallingThreeMethods, IndicatorError> create() { return FallingThreeMethods(); }

  static double rule(const candles::Bars<5>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4, bar5] = bars;
    const double r1 = bar1.range();
    const double b = bar1.o - bar1.c;
    if (!(r1 > 0 && b >= 0.5 * r1)) return kAbsent;
    const double low1 = bar1.l;
    const double high1 = bar1.h;
    const auto small_white = [b, low1, high1](const Bar& x) {
      return x.white() && x.c - x.o <= 0.5 * b && x.top() > low1 && x.bottom() < high1;
    };
    return small_white(bar2) && small_white(bar3) && small_white(bar4) && bar3.c > bar2.c &&
                   bar4.c > bar3.c && bar5.black() && bar5.o - bar5.c >= 0.5 * bar5.range() &&
                   bar5.c < bar1.c && bar5.o < bar4.c
               ? kBearish
               : kAbsent;
  }

 private:
  FallingThreeMethods() = default;
};

}  // namespace tolvex
