// +1 for a long white bar, three small bars gapping above it and holding
// above its body's middle, and a white bar closing above every high.
#pragma once

#include <algorithm>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class MatHold final : public BarPattern<MatHold, 5> {
 public:
  // How deep the small bars may reach into the first body.
  static constexpr double kPenetration = 0.5;

  static Result<MatHold, IndicatorError> create() { return MatHold(); }

  static double rule(const candles::Bars<5>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4, bar5] = bars;
    const double r1 = bar1.range();
    const double b = bar1.c - bar1.o;
    if (!(r1 > 0 && b >= 0.5 * r1)) return kAbsent;
    return bar2.body() <= 0.5 * b && bar3.body() <= 0.5 * b && bar4.body() <= 0.5 * b &&
                   bar2.bottom() > bar1.c &&
                   std::min({bar2.l, bar3.l, bar4.l}) > bar1.c - kPenetration * b && bar5.white() &&
                   bar5.c > std::max({bar1.h, bar2.h, bar3.h, bar4.h})
               ? kBullish
               : kAbsent;
  }

 private:
  MatHold() = default;
};

}  // namespace tolvex
