// +1 for three black bars of shrinking size and rising lows, the last a
// small marubozu inside the second's range.
#pragma once

#include <algorithm>
#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ThreeStarsInSouth final : public BarPattern<ThreeStarsInSouth, 3> {
 public:
  // Relative price tolerance of the last bar's shadows.
  static constexpr double kTolerance = 0.001;

  static Result<ThreeStarsInSouth, IndicatorError> create() { return ThreeStarsInSouth(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    const double body1 = bar1.o - bar1.c;
    const double slack3 = kTolerance * std::max(std::fabs(bar3.h), std::fabs(bar3.l));
    const bool first = bar1.black() && bar1.c - bar1.l >= body1;
    const bool second = bar2.black() && bar2.o - bar2.c < body1 && within(bar1.c, bar2.o, bar1.o) &&
                        bar2.c > bar1.c && bar2.l > bar1.l;
    const bool third = bar3.black() && bar3.h - bar3.o <= slack3 && bar3.c - bar3.l <= slack3 &&
                       bar3.h < bar2.h && bar3.l > bar2.l;
    return first && second && third ? kBullish : kAbsent;
  }

 private:
  ThreeStarsInSouth() = default;
};

}  // namespace tolvex
