// A small body between two long opposite-coloured ones: +1 for the morning
// star, -1 for the evening star.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class MorningEveningStar final : public BarPattern<MorningEveningStar, 3> {
 public:
  static Result<MorningEveningStar, IndicatorError> create() { return MorningEveningStar(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    if (bar1.c == bar1.o || bar3.c == bar3.o) return kAbsent;
    const double b1 = bar1.body();
    const double b2 = bar2.body();
    if (!(b1 >= 2 * b2 && bar3.body() >= 2 * b2)) return kAbsent;
    return either(
        bar1.black() && bar2.top() < bar1.c && bar3.white() && bar3.c > bar1.c + 0.3 * b1,
        bar1.white() && bar2.bottom() > bar1.c && bar3.black() && bar3.c < bar1.c - 0.3 * b1);
  }

 private:
  MorningEveningStar() = default;
};

}  // namespace tolvex
