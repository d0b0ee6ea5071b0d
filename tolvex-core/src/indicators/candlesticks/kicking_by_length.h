// The `Kicking` pattern signed by the colour of the longer body, the first
// bar winning ties.
#pragma once

#include "indicators/candlesticks/pattern_bases.h"
#include "result.h"

namespace tolvex {

class KickingByLength final : public BarPattern<KickingByLength, 2> {
 public:
  static Result<KickingByLength, IndicatorError> create() { return KickingByLength(); }

  static double rule(const candles::Bars<2>& bars) {
    using namespace candles;
    const auto& [bar1, bar2] = bars;
    if (!bar1.kicking_body() || !bar2.kicking_body()) return kAbsent;
    if (kick(bar1, bar2) == kAbsent) return kAbsent;
    const Bar& longer = bar1.body() >= bar2.body() ? bar1 : bar2;
    return longer.white() ? kBullish : kBearish;
  }

 private:
  KickingByLength() = default;
};

}  // namespace tolvex
