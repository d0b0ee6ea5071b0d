// +1 for a black body inside a longer previous black body.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class HomingPigeon final : public BarPattern<HomingPigeon, 2> {
 public:
  static Result<HomingPigeon, IndicatorError> create() { return HomingPigeon(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    // With both bodies black, o is each body's top and c its bottom, so the second body lies
    // within the first, edges may touch, and is strictly shorter; bar1 10 to 6 and bar2 9 to 7
    // give +1.
    return bar1.black() && bar2.black() && bar2.c >= bar1.c && bar2.o <= bar1.o &&
                   bar2.o - bar2.c < bar1.o - bar1.c
               ? kBullish
               : kAbsent;
  }

 private:
  HomingPigeon() = default;
};

}  // namespace tolvex
