// A bar longer than the mean range of the 5 bars before it with a body of at
// least half its range: +1 when it closes above its open, else -1.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class LongLine final : public RangeLookbackPattern<LongLine> {
 public:
  static Result<LongLine, IndicatorError> create() { return LongLine(); }

  static double rule(const candles::Bar& bar, double avg) {
    using namespace candles;
    const double r = bar.range();
    if (!(r > avg && bar.body() >= 0.5 * r)) return kAbsent;
    return bar.c - bar.o > 0 ? kBullish : kBearish;
  }

 private:
  LongLine() = default;
};

}  // namespace tolvex
