// +1 for a long white bar, three small falling black bars within its range,
// and a long white bar closing above the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class RisingThreeMethods final : public BarPattern<RisingThreeMethods, 5> {
 public:
  static Result<RisingThreeMethods, IndicatorError> create() { return RisingThreeMethods(); }

  static double rule(const candles::Bars<5>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4, bar5] = bars;
    const double r1 = bar1.range();
    const double b = bar1.c - bar1.o;
    if (!(r1 > 0 && b >= 0.5 * r1)) return kAbsent;
    const double low1 = bar1.l;
    const double high1 = bar1.h;
    const auto small_black = [b, low1, high1](const Bar& x) {
      return x.black() && x.o - x.c <= 0.5 * b && x.top() > low1 && x.bottom() < high1;
    };
    return small_black(bar2) && small_black(bar3) && small_black(bar4) && bar3.c < bar2.c &&
                   bar4.c < bar3.c && bar5.white() && bar5.c - bar5.o >= 0.5 * bar5.range() &&
                   bar5.c > bar1.c && bar5.o > bar4.c
               ? kBullish
               : kAbsent;
  }

 private:
  RisingThreeMethods() = default;
};

}  // namespace tolvex
