// TD Camouflage: +1 for a bar closing below the previous close yet above its
// own open with a lower low; -1 for the mirror image.
#pragma once

#include <cstddef>

#include "indicators/demark/previous_bars_flag.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdCamouflage final : public PreviousBarsFlag<TdCamouflage, 1> {
 public:
  static Result<TdCamouflage, IndicatorError> create() { return TdCamouflage(); }

  static double flag(const Candle& bar, const PreviousBars<1>& ago) {
    const Candle& prev = ago.ago(1);
    if (bar.close < prev.close && bar.close > bar.open && bar.low < prev.low) return 1.0;
    if (bar.close > prev.close && bar.close < bar.open && bar.high > prev.high) return -1.0;
    return 0.0;
  }
};

}  // namespace tolvex
