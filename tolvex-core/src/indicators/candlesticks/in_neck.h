// -1 for a white bar opening below a long black bar's low and closing just
// above its close.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class InNeck final : public BarPattern<InNeck, 2> {
 public:
  static Result<InNeck, IndicatorError> create() { return InNeck(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    if (r1 <= 0) return kAbsent;
    const double body1 = bar1.o - bar1.c;
    return bar1.black() && body1 >= 0.5 * r1 && bar2.white() && bar2.o < bar1.l &&
                   bar2.c >= bar1.c && bar2.c <= bar1.c + 0.1 * body1
               ? kBearish
               : kAbsent;
  }

 private:
  InNeck() = default;
};

}  // namespace tolvex
