// -1 for the inverted hammer shape (the same bar as `InvertedHammer`, with
// the bearish sign).
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ShootingStar final : public SingleBarPattern<ShootingStar> {
 public:
  static Result<ShootingStar, IndicatorError> create() { return ShootingStar(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    return inverted_hammer_shape(bar) ? kBearish : kAbsent;
  }

 private:
  ShootingStar() = default;
};

}  // namespace tolvex
