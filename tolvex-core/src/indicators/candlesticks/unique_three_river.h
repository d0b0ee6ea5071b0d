// +1 for a long black bar, a black bar making a lower low within its body,
// and a small white bar below the second close.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class UniqueThreeRiver final : public BarPattern<UniqueThreeRiver, 3> {
 public:
  static Result<UniqueThreeRiver, IndicatorError> create() { return UniqueThreeRiver(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.black() && bar1.o - bar1.c >= 0.5 * bar1.range() && bar2.black() &&
                   bar2.o <= bar1.o && bar2.c >= bar1.c && bar2.l < bar1.l && bar3.white() &&
                   bar3.c - bar3.o <= 0.3 * bar3.range() && bar3.h <= bar2.c
               ? kBullish
               : kAbsent;
  }

 private:
  UniqueThreeRiver() = default;
};

}  // namespace tolvex
