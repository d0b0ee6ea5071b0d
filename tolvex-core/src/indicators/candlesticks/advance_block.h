// -1 for three rising white bars whose bodies shrink while the last upper
// shadow grows.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class AdvanceBlock final : public BarPattern<AdvanceBlock, 3> {
 public:
  static Result<AdvanceBlock, IndicatorError> create() { return AdvanceBlock(); }

  // The soldiers test runs first. This makes all three bars white, so each body c - o below is
  // positive and the body comparisons are between real bodies.
  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    if (!soldiers(bar1, bar2, bar3)) return kAbsent;
    const double body1 = bar1.c - bar1.o;
    const double body2 = bar2.c - bar2.o;
    const double body3 = bar3.c - bar3.o;
    const double upper2 = bar2.h - bar2.c;
    const double upper3 = bar3.h - bar3.c;
    // Example: bodies 3, 2, 1 with upper shadows 0.5 and 0.5 give -1. An upper3 of 0 gives 0 even
    // when upper2 is also 0.
    return body2 < body1 && body3 < body2 && upper3 >= upper2 && upper3 > 0 ? kBearish : kAbsent;
  }

 private:
  AdvanceBlock() = default;
};

}  // namespace tolvex
