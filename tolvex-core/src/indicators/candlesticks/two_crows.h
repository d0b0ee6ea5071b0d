// -1 for a white bar, a black bar gapping above it, and a black bar opening
// in the second body and closing in the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class TwoCrows final : public BarPattern<TwoCrows, 3> {
 public:
  static Result<TwoCrows, IndicatorError> create() { return TwoCrows(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.white() && bar2.black() && bar2.c > bar1.c && bar3.black() &&
                   strictly_between(bar2.c, bar3.o, bar2.o) &&
                   strictly_between(bar1.o, bar3.c, bar1.c)
               ? kBearish
               : kAbsent;
  }

 private:
  TwoCrows() = default;
};

}  // namespace tolvex
