// +1 for two white bars with a gap between them and a black bar opening in
// the second body and closing in the first.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class UpsideGapThreeMethods final : public BarPattern<UpsideGapThreeMethods, 3> {
 public:
  static Result<UpsideGapThreeMethods, IndicatorError> create() { return UpsideGapThreeMethods(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.white() && bar2.white() && bar2.o > bar1.c && bar3.black() &&
                   strictly_between(bar2.o, bar3.o, bar2.c) &&
                   strictly_between(bar1.o, bar3.c, bar1.c)
               ? kBullish
               : kAbsent;
  }

 private:
  UpsideGapThreeMethods() = default;
};

}  // namespace tolvex
