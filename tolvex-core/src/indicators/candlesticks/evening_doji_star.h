// -1 for a long white bar, a doji gapping above it and a black bar closing
// well into the first body.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class EveningDojiStar final : public BarPattern<EveningDojiStar, 3> {
 public:
  // How far the third bar closes into the first body.
  static constexpr double kPenetration = 0.3;

  static Result<EveningDojiStar, IndicatorError> create() { return EveningDojiStar(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    if (!(r1 > 0 && r2 > 0)) return kAbsent;
    const double b = bar1.c - bar1.o;
    return b >= 0.5 * r1 && bar2.body() <= 0.1 * r2 && bar2.bottom() > bar1.c &&
                   bar3.top() < bar2.bottom() && bar3.black() && bar3.c < bar1.c - kPenetration * b
               ? kBearish
               : kAbsent;
  }

 private:
  EveningDojiStar() = default;
};

}  // namespace tolvex
