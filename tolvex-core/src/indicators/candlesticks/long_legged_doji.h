// +1 for a doji with long shadows on both sides.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class LongLeggedDoji final : public SingleBarPattern<LongLeggedDoji> {
 public:
  static Result<LongLeggedDoji, IndicatorError> create() { return LongLeggedDoji(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    // Bodies over a tenth of the range are rejected; the base already drops bars with no range.
    if (bar.body() > 0.1 * r) return kAbsent;
    // With a range of 10, both shadows need at least 3.
    return bar.lower() >= 0.3 * r && bar.upper() >= 0.3 * r ? kBullish : kAbsent;
  }

 private:
  LongLeggedDoji() = default;
};

}  // namespace tolvex
