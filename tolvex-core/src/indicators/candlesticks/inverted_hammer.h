// +1 for the inverted hammer shape: an upper shadow of at least twice the
// body and a lower shadow of at most the body.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class InvertedHammer final : public SingleBarPattern<InvertedHammer> {
 public:
  static Result<InvertedHammer, IndicatorError> create() { return InvertedHammer(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    return inverted_hammer_shape(bar) ? kBullish : kAbsent;
  }

 private:
  InvertedHammer() = default;
};

}  // namespace tolvex
