// A small body between shadows of at least twice its length: +1 when white,
// -1 when black.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class SpinningTop final : public SingleBarPattern<SpinningTop> {
 public:
  // Body tolerance, a fraction of the range.
  static constexpr double kTolerance = 0.3;

  static Result<SpinningTop, IndicatorError> create() { return SpinningTop(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    if (bar.c == bar.o) return kAbsent;
    const double body = bar.body();
    if (body > kTolerance * bar.range()) return kAbsent;
    if (bar.upper() >= 2 * body && bar.lower() >= 2 * body)
      return bar.white() ? kBullish : kBearish;
    return kAbsent;
  }

 private:
  SpinningTop() = default;
};

}  // namespace tolvex
