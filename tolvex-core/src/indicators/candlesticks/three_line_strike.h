// Three soldiers struck down by a black bar closing below the first open
// (+1), or three crows struck up by a white bar closing above it (-1).
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ThreeLineStrike final : public BarPattern<ThreeLineStrike, 4> {
 public:
  static Result<ThreeLineStrike, IndicatorError> create() { return ThreeLineStrike(); }

  static double rule(const candles::Bars<4>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4] = bars;
    return either(soldiers(bar1, bar2, bar3) && bar4.black() && bar4.o > bar3.c && bar4.c < bar1.o,
                  crows(bar1, bar2, bar3) && bar4.white() && bar4.o < bar3.c && bar4.c > bar1.o);
  }

 private:
  ThreeLineStrike() = default;
};

}  // namespace tolvex
