// +1 for two bars with about equal lows, else -1 for about equal highs
// (equal lows win when both hold; no colour test).
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Tweezer final : public BarPattern<Tweezer, 2> {
 public:
  // Relative price tolerance.
  static constexpr double kTolerance = 0.001;

  static Result<Tweezer, IndicatorError> create() { return Tweezer(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    return either(near_equal(bar2.l, bar1.l, kTolerance), near_equal(bar2.h, bar1.h, kTolerance));
  }

 private:
  Tweezer() = default;
};

}  // namespace tolvex
