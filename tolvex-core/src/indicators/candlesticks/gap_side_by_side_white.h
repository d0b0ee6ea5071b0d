// Two similar white bars side by side, gapping away from the first bar: +1
// above it, -1 below it.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class GapSideBySideWhite final : public BarPattern<GapSideBySideWhite, 3> {
 public:
  static Result<GapSideBySideWhite, IndicatorError> create() { return GapSideBySideWhite(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    const double r2 = bar2.range();
    const double body2 = bar2.c - bar2.o;
    const double body3 = bar3.c - bar3.o;
    if (!(r2 > 0 && bar2.white() && bar3.white() && std::fabs(bar3.o - bar2.o) <= 0.1 * r2 &&
          body2 <= 2 * body3 && body3 <= 2 * body2))
      return kAbsent;
    return either(bar2.bottom() > bar1.top(), bar2.top() < bar1.bottom());
  }

 private:
  GapSideBySideWhite() = default;
};

}  // namespace tolvex
