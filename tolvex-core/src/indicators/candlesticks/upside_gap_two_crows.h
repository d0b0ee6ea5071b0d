// -1 for a white bar and two black bars above its close, the second
// engulfing the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class UpsideGapTwoCrows final : public BarPattern<UpsideGapTwoCrows, 3> {
 public:
  static Result<UpsideGapTwoCrows, IndicatorError> create() { return UpsideGapTwoCrows(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.white() && bar2.black() && bar2.c > bar1.c && bar3.black() && bar3.o > bar2.o &&
                   bar3.c < bar2.c && bar3.c > bar1.c
               ? kBearish
               : kAbsent;
  }

 private:
  UpsideGapTwoCrows() = default;
};

}  // namespace tolvex
