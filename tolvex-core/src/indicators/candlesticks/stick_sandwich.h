// +1 for a white bar between two black bars closing at about the same
// price.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class StickSandwich final : public BarPattern<StickSandwich, 3> {
 public:
  static Result<StickSandwich, IndicatorError> create() { return StickSandwich(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.black() && bar2.white() && bar3.black() && bar2.l > bar1.c &&
                   std::fabs(bar3.c - bar1.c) <= 0.1 * bar1.range()
               ? kBullish
               : kAbsent;
  }

 private:
  StickSandwich() = default;
};

}  // namespace tolvex
