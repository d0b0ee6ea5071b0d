// -1 for a white bar opening below a long black bar's low and closing at
// about that low.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class OnNeck final : public BarPattern<OnNeck, 2> {
 public:
  static Result<OnNeck, IndicatorError> create() { return OnNeck(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    if (r1 <= 0) return kAbsent;
    return bar1.black() && bar1.o - bar1.c >= 0.5 * r1 && bar2.white() && bar2.o < bar1.l &&
                   std::fabs(bar2.c - bar1.l) <= 0.05 * r1
               ? kBearish
               : kAbsent;
  }

 private:
  OnNeck() = default;
};

}  // namespace tolvex
