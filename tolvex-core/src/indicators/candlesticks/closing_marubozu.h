// +1 for a long white bar closing at its high, -1 for a long black bar
// closing at its low.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class ClosingMarubozu final : public SingleBarPattern<ClosingMarubozu> {
 public:
  static Result<ClosingMarubozu, IndicatorError> create() { return ClosingMarubozu(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() < 0.7 * r) return kAbsent;
    return either(bar.white() && bar.h - bar.c <= 0.05 * r,
                  bar.black() && bar.c - bar.l <= 0.05 * r);
  }

 private:
  ClosingMarubozu() = default;
};

}  // namespace tolvex
