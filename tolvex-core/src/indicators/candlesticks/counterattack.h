// Two long opposite-coloured bars closing at about the same price: +1 black
// then white, -1 white then black.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Counterattack final : public BarPattern<Counterattack, 2> {
 public:
  // Closeness of the two closes, a fraction of the mean range.
  static constexpr double kTolerance = 0.05;

  static Result<Counterattack, IndicatorError> create() { return Counterattack(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double r1 = bar1.range();
    const double r2 = bar2.range();
    if (!(bar2.body() >= 0.5 * r2 && bar1.body() >= 0.5 * r1 &&
          std::fabs(bar2.c - bar1.c) <= (r1 + r2) * (kTolerance * 0.5)))
      return kAbsent;
    return either(bar1.black() && bar2.white(), bar1.white() && bar2.black());
  }

 private:
  Counterattack() = default;
};

}  // namespace tolvex
