// A bar with almost no shadows: +1 when white, -1 when black.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Marubozu final : public SingleBarPattern<Marubozu> {
 public:
  // Shadow tolerance, a fraction of the range.
  static constexpr double kTolerance = 0.05;

  static Result<Marubozu, IndicatorError> create() { return Marubozu(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    if (bar.c == bar.o) return kAbsent;
    const double r = bar.range();
    if (bar.upper() <= kTolerance * r && bar.lower() <= kTolerance * r)
      return bar.white() ? kBullish : kBearish;
    return kAbsent;
  }

 private:
  Marubozu() = default;
};

}  // namespace tolvex
