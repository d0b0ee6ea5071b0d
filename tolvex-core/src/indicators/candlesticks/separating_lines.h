// Two opposite-coloured bars opening at about the same price, the second
// long and opening at its extreme: +1 white after black, -1 black after
// white.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class SeparatingLines final : public BarPattern<SeparatingLines, 2> {
 public:
  static Result<SeparatingLines, IndicatorError> create() { return SeparatingLines(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    if (r2 <= 0 || r1 <= 0) return kAbsent;
    if (std::fabs(bar2.o - bar1.o) > 0.05 * r1) return kAbsent;
    if (bar2.body() < 0.5 * r2) return kAbsent;
    return either(bar2.o - bar2.l <= 0.05 * r2 && bar2.white() && bar1.black(),
                  bar1.white() && bar2.black() && bar2.h - bar2.o <= 0.05 * r2);
  }

 private:
  SeparatingLines() = default;
};

}  // namespace tolvex
