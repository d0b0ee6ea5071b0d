// +1 for the piercing line (a white bar opening below a black bar's low and
// closing above its middle), -1 for the dark cloud cover (its mirror).
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class PiercingDarkCloud final : public BarPattern<PiercingDarkCloud, 2> {
 public:
  static Result<PiercingDarkCloud, IndicatorError> create() { return PiercingDarkCloud(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    const double m = midpoint(bar1.o, bar1.c);
    return either(bar1.black() && bar2.white() && bar2.o < bar1.l && bar2.c < bar1.o && bar2.c > m,
                  bar1.white() && bar2.black() && bar2.o > bar1.h && bar2.c < m && bar2.c > bar1.o);
  }

 private:
  PiercingDarkCloud() = default;
};

}  // namespace tolvex
