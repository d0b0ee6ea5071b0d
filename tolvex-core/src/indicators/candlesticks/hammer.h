// +1 for the hammer shape: a lower shadow of at least twice the body and an
// upper shadow of at most the body. The trend before it is not looked at.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Hammer final : public SingleBarPattern<Hammer> {
 public:
  static Result<Hammer, IndicatorError> create() { return Hammer(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    return hammer_shape(bar) ? kBullish : kAbsent;
  }

 private:
  Hammer() = default;
};

}  // namespace tolvex
