// +1 for a long black bar, a doji gapping below it and a white bar closing
// well into the first body.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class MorningDojiStar final : public BarPattern<MorningDojiStar, 3> {
 public:
  // How far the third bar closes into the first body.
  static constexpr double kPenetration = 0.3;

  static Result<MorningDojiStar, IndicatorError> create() { return MorningDojiStar(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    if (!(r1 > 0 && r2 > 0)) return kAbsent;
    const double b = bar1.o - bar1.c;
    return b >= 0.5 * r1 && bar2.body() <= 0.1 * r2 && bar2.top() < bar1.c &&
                   bar3.bottom() > bar2.top() && bar3.white() && bar3.c > bar1.c + kPenetration * b
               ? kBullish
               : kAbsent;
  }

 private:
  MorningDojiStar() = default;
};

}  // namespace tolvex
