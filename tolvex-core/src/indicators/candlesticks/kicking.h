// Two marubozu of opposite colours with a gap between them: +1 black then
// white gapping up, -1 white then black gapping down.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Kicking final : public BarPattern<Kicking, 2> {
 public:
  static Result<Kicking, IndicatorError> create() { return Kicking(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    if (!bar1.kicking_body() || !bar2.kicking_body()) return kAbsent;
    return kick(bar1, bar2);
  }

 private:
  Kicking() = default;
};

}  // namespace tolvex
