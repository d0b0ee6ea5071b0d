// +1 for a white bar of at least half its range opening at its low, -1 for
// a black one opening at its high.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class BeltHold final : public SingleBarPattern<BeltHold> {
 public:
  // Shadow tolerance, a fraction of the range.
  static constexpr double kTolerance = 0.05;

  static Result<BeltHold, IndicatorError> create() { return BeltHold(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() < 0.5 * r) return kAbsent;
    return either(bar.white() && bar.o - bar.l <= kTolerance * r,
                  bar.black() && bar.h - bar.o <= kTolerance * r);
  }

 private:
  BeltHold() = default;
};

}  // namespace tolvex
