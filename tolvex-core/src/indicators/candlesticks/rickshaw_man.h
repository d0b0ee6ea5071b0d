// +1 for a long-legged doji whose body sits near the middle of the range.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class RickshawMan final : public SingleBarPattern<RickshawMan> {
 public:
  static Result<RickshawMan, IndicatorError> create() { return RickshawMan(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() > 0.1 * r) return kAbsent;
    const double centre = (midpoint(bar.o, bar.c) - bar.l) / r;
    return bar.upper() >= 0.3 * r && bar.lower() >= 0.3 * r && within(0.4, centre, 0.6) ? kBullish
                                                                                        : kAbsent;
  }

 private:
  RickshawMan() = default;
};

}  // namespace tolvex
