// -1 for two long rising white bars followed by a small white bar opening
// near the second close.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class StalledPattern final : public BarPattern<StalledPattern, 3> {
 public:
  static Result<StalledPattern, IndicatorError> create() { return StalledPattern(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    const double r3 = bar3.range();
    if (!(r1 > 0 && r2 > 0 && r3 > 0)) return kAbsent;
    return bar1.white() && bar2.white() && bar3.white() && bar2.c > bar1.c && bar3.c > bar2.c &&
                   bar1.c - bar1.o >= 0.5 * r1 && bar2.c - bar2.o >= 0.5 * r2 &&
                   bar3.c - bar3.o <= 0.3 * r3 && bar3.o >= bar2.c - 0.1 * r2
               ? kBearish
               : kAbsent;
  }

 private:
  StalledPattern() = default;
};

}  // namespace tolvex
