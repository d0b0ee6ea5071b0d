// +1 for three white soldiers, -1 for three black crows: three bars of one
// colour, each opening within the previous body and closing further on.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ThreeSoldiersOrCrows final : public BarPattern<ThreeSoldiersOrCrows, 3> {
 public:
  static Result<ThreeSoldiersOrCrows, IndicatorError> create() { return ThreeSoldiersOrCrows(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return either(soldiers(bar1, bar2, bar3), crows(bar1, bar2, bar3));
  }

 private:
  ThreeSoldiersOrCrows() = default;
};

}  // namespace tolvex
