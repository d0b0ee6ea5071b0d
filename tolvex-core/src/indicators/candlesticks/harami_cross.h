// A doji inside the body of a bar that is not a doji: +1 after a black bar,
// -1 otherwise.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class HaramiCross final : public BarPattern<HaramiCross, 2> {
 public:
  static Result<HaramiCross, IndicatorError> create() { return HaramiCross(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const bool held =
        within(bar1.bottom(), bar2.o, bar1.top()) && within(bar1.bottom(), bar2.c, bar1.top());
    if (!held || !bar2.doji() || bar1.doji()) return kAbsent;
    return bar1.c < bar1.o ? kBullish : kBearish;
  }

 private:
  HaramiCross() = default;
};

}  // namespace tolvex
