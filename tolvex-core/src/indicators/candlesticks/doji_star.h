// A doji gapping away from a long bar: +1 below a black bar, -1 above a white
// one.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class DojiStar final : public BarPattern<DojiStar, 2> {
 public:
  static Result<DojiStar, IndicatorError> create() { return DojiStar(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    if (r2 <= 0 || r1 <= 0) return kAbsent;
    if (bar1.body() < 0.5 * r1) return kAbsent;
    if (bar2.body() > 0.1 * r2) return kAbsent;
    return either(bar1.black() && bar2.top() < bar1.c, bar1.white() && bar2.bottom() > bar1.c);
  }

 private:
  DojiStar() = default;
};

}  // namespace tolvex
