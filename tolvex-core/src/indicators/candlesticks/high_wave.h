// +1 for a bar with long shadows on both sides, whatever its body.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class HighWave final : public SingleBarPattern<HighWave> {
 public:
  static Result<HighWave, IndicatorError> create() { return HighWave(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    return bar.lower() >= 0.4 * r && bar.upper() >= 0.4 * r ? kBullish : kAbsent;
  }

 private:
  HighWave() = default;
};

}  // namespace tolvex
