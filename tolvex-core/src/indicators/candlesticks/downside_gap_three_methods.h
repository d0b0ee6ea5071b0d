// -1 for two black bars with a gap between them and a white bar opening in
// the second body and closing in the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class DownsideGapThreeMethods final : public BarPattern<DownsideGapThreeMethods, 3> {
 public:
  static Result<DownsideGapThreeMethods, IndicatorError> create() {
    return DownsideGapThreeMethods();
  }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.black() && bar2.black() && bar2.o < bar1.c && bar3.white() &&
                   strictly_between(bar2.c, bar3.o, bar2.o) &&
                   strictly_between(bar1.c, bar3.c, bar1.o)
               ? kBearish
               : kAbsent;
  }

 private:
  DownsideGapThreeMethods() = default;
};

}  // namespace tolvex
