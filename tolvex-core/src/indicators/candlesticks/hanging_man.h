// -1 for the hammer shape (the same bar as `Hammer`, with the bearish sign;
// the trend before it is not looked at).
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class HangingMan final : public SingleBarPattern<HangingMan> {
 public:
  static Result<HangingMan, IndicatorError> create() { return HangingMan(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    return hammer_shape(bar) ? kBearish : kAbsent;
  }

 private:
  HangingMan() = default;
};

}  // namespace tolvex
