// What a symbol contributes when symbols step together, read off its own
// candles.
#pragma once

#include <cstddef>
#include <vector>

#include "records.h"

namespace tolvex::screener {

// The bars a walk along the merged timeline takes from the symbol: the
// timeline only moves forward, so a candle that is not later than the one
// before it is never reached, and neither is anything after it.
inline std::size_t stepped_bars(const std::vector<Candle>& candles) {
  std::size_t n = candles.empty() ? 0 : 1;
  while (n < candles.size() && candles[n].time > candles[n - 1].time) ++n;
  return n;
}

}  // namespace tolvex::screener
