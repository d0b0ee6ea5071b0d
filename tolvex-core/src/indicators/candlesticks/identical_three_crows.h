// -1 for three falling black bars, each opening at about the previous
// close.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class IdenticalThreeCrows final : public BarPattern<IdenticalThreeCrows, 3> {
 public:
  // Relative price tolerance.
  static constexpr double kTolerance = 0.001;

  static Result<IdenticalThreeCrows, IndicatorError> create() { return IdenticalThreeCrows(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    return bar1.black() && bar2.black() && bar3.black() && bar2.c < bar1.c && bar3.c < bar2.c &&
                   near_equal(bar2.o, bar1.c, kTolerance) && near_equal(bar3.o, bar2.c, kTolerance)
               ? kBearish
               : kAbsent;
  }

 private:
  IdenticalThreeCrows() = default;
};

}  // namespace tolvex
