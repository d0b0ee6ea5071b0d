// +1 for a long white bar opening at its low, -1 for a long black bar
// opening at its high.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class OpeningMarubozu final : public SingleBarPattern<OpeningMarubozu> {
 public:
  static Result<OpeningMarubozu, IndicatorError> create() { return OpeningMarubozu(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() < 0.7 * r) return kAbsent;
    return either(bar.white() && bar.o - bar.l <= 0.05 * r,
                  bar.black() && bar.h - bar.o <= 0.05 * r);
  }

 private:
  OpeningMarubozu() = default;
};

}  // namespace tolvex
