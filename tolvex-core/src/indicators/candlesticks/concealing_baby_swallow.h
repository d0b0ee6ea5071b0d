// +1 for two black marubozu, a black bar gapping down and reaching into the
// second body, and a black bar engulfing it.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ConcealingBabySwallow final : public BarPattern<ConcealingBabySwallow, 4> {
 public:
  static Result<ConcealingBabySwallow, IndicatorError> create() { return ConcealingBabySwallow(); }

  static double rule(const candles::Bars<4>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4] = bars;
    const auto black_marubozu = [](const Bar& x) {
      const double r = x.range();
      return r > 0 && x.o > x.c && x.h - x.o <= 0.05 * r && x.c - x.l <= 0.05 * r;
    };
    return black_marubozu(bar1) && black_marubozu(bar2) && bar3.black() && bar3.o < bar2.c &&
                   bar3.h > bar2.c && bar4.black() && bar4.o > bar3.h && bar4.c < bar3.l
               ? kBullish
               : kAbsent;
  }

 private:
  ConcealingBabySwallow() = default;
};

}  // namespace tolvex
