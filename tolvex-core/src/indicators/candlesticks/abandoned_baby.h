// A doji gapping away from the first bar, with the third gapping back: +1
// at a bottom, -1 at a top.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class AbandonedBaby final : public BarPattern<AbandonedBaby, 3> {
 public:
  // Relative price tolerance of the doji.
  static constexpr double kTolerance = 0.001;

  static Result<AbandonedBaby, IndicatorError> create() { return AbandonedBaby(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    if (!near_equal(bar2.c, bar2.o, kTolerance)) return kAbsent;
    return either(bar1.black() && bar2.h < bar1.l && bar3.white() && bar3.l > bar2.h,
                  bar1.white() && bar2.l > bar1.h && bar3.h < bar2.l && bar3.black());
  }

 private:
  AbandonedBaby() = default;
};

}  // namespace tolvex
