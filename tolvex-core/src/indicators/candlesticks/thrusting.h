// -1 for a white bar opening below a long black bar's low and closing into
// its body, but below the body's middle.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Thrusting final : public BarPattern<Thrusting, 2> {
 public:
  static Result<Thrusting, IndicatorError> create() { return Thrusting(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    if (r1 <= 0) return kAbsent;
    const double body1 = bar1.o - bar1.c;
    return bar1.black() && body1 >= 0.5 * r1 && bar2.white() && bar2.o < bar1.l &&
                   bar2.c < midpoint(bar1.o, bar1.c) && bar2.c > bar1.c + 0.1 * body1
               ? kBearish
               : kAbsent;
  }

 private:
  Thrusting() = default;
};

}  // namespace tolvex
