// A gap away from the first bar, two more bars stepping on, and a fifth
// closing back inside the gap: +1 after a fall, -1 after a rise.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class Breakaway final : public BarPattern<Breakaway, 5> {
 public:
  static Result<Breakaway, IndicatorError> create() { return Breakaway(); }

  static double rule(const candles::Bars<5>& bars) {
    using namespace candles;
    const auto& [bar1, bar2, bar3, bar4, bar5] = bars;
    return either(bar1.black() && bar2.black() && bar2.o < bar1.c && bar3.h < bar2.h &&
                      bar3.l < bar2.l && bar4.h < bar3.h && bar4.l < bar3.l && bar4.black() &&
                      bar5.white() && strictly_between(bar2.o, bar5.c, bar1.c),
                  bar1.white() && bar2.white() && bar2.o > bar1.c && bar3.h > bar2.h &&
                      bar3.l > bar2.l && bar4.h > bar3.h && bar4.l > bar3.l && bar4.white() &&
                      bar5.black() && strictly_between(bar1.c, bar5.c, bar2.o));
  }

 private:
  Breakaway() = default;
};

}  // namespace tolvex
