// -1 for a doji with a long upper shadow and almost no lower one.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class GravestoneDoji final : public SingleBarPattern<GravestoneDoji> {
 public:
  static Result<GravestoneDoji, IndicatorError> create() { return GravestoneDoji(); }

  static double rule(const candles::Bar& bar) {
    using namespace candles;
    const double r = bar.range();
    if (bar.body() > 0.1 * r) return kAbsent;
    return bar.upper() >= 0.5 * r && bar.lower() <= 0.1 * r ? kBearish : kAbsent;
  }

 private:
  GravestoneDoji() = default;
};

}  // namespace tolvex
