// +1 for two black bars closing at about the same price.
#pragma once

#include <cmath>

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class MatchingLow final : public BarPattern<MatchingLow, 2> {
 public:
  static Result<MatchingLow, IndicatorError> create() { return MatchingLow(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    // Closes may differ by at most 5% of the midpoint of the two ranges: ranges 4 and 6 give 5, so
    // closes within 0.25 match. Only colour and close are checked.
    return bar1.black() && bar2.black() &&
                   std::fabs(bar2.c - bar1.c) <= 0.05 * midpoint(bar1.range(), bar2.range())
               ? kBullish
               : kAbsent;
  }

 private:
  MatchingLow() = default;
};

}  // namespace tolvex
