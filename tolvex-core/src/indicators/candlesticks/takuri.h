// +1 for a doji with a very long lower shadow and almost no upper one.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Takuri final : public SingleBarPattern<Takuri> {
 public:
  static Result<Takuri, IndicatorError> create() { return Takuri(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() > 0.1 * r) return kAbsent;
    return bar.lower() >= 0.7 * r && bar.upper() <= 0.05 * r ? kBullish : kAbsent;
  }

 private:
  Takuri() = default;
};

}  // namespace tolvex
