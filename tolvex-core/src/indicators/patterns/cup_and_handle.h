// Cup and handle: of four pivots the two rims (first and third) at one
// level and the handle (fourth) inside the cup, between its bottom (the
// second) and the rim just made. Bullish when the handle is a low, bearish
// (an inverted cup) when it is a high.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class CupAndHandle final : public PivotPattern<CupAndHandle, 4> {
 public:
  static Result<CupAndHandle, IndicatorError> create() { return CupAndHandle(); }

  static int test(const SwingTracker& p) {
    const double rim1 = p[0].price, bottom = p[1].price, rim2 = p[2].price, handle = p[3].price;
    if (!level(rim1, rim2)) return 0;
    const bool last_high = p.newest().kind > 0;
    if (!last_high && bottom < handle && handle < rim2) return 1;
    if (last_high && rim2 < handle && handle < bottom) return -1;
    return 0;
  }

 private:
  CupAndHandle() = default;
};

}  // namespace tolvex
