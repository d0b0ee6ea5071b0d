// Three doji, the middle one gapping away: -1 when it gaps up, +1 when it
// gaps down.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Tristar final : public BarPattern<Tristar, 3> {
 public:
  static Result<Tristar, IndicatorError> create() { return Tristar(); }

  static double rule(const candles::Bars<3>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3] = bars;
    if (!(bar1.doji() && bar2.doji() && bar3.doji())) return kAbsent;
    return either(bar2.top() < bar1.bottom() && bar3.bottom() > bar2.bottom(),
                  bar2.bottom() > bar1.top() && bar3.top() < bar2.top());
  }

 private:
  Tristar() = default;
};

}  // namespace tolvex
