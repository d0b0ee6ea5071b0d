// +1 for a doji with a long lower shadow and almost no upper one.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class DragonflyDoji final : public SingleBarPattern<DragonflyDoji> {
 public:
  static Result<DragonflyDoji, IndicatorError> create() { return DragonflyDoji(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() > 0.1 * r) return kAbsent;
    return bar.lower() >= 0.5 * r && bar.upper() <= 0.1 * r ? kBullish : kAbsent;
  }

 private:
  DragonflyDoji() = default;
};

}  // namespace tolvex
