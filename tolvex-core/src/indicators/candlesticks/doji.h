// +1 for a bar whose body is at most a tenth of its range.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Doji final : public SingleBarPattern<Doji> {
 public:
  // Body tolerance, a fraction of the range.
  static constexpr double kTolerance = 0.1;

  static Result<Doji, IndicatorError> create() { return Doji(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    return bar.body() <= kTolerance * bar.range() ? kBullish : kAbsent;
  }

 private:
  Doji() = default;
};

}  // namespace tolvex
