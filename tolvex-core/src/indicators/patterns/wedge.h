// Wedge over the last four pivots: both lines sloping the same way and
// converging because the lows climb faster (or fall slower) than the highs.
// A rising wedge gives -1, a falling wedge +1.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/highs_and_lows.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class Wedge final : public PivotPattern<Wedge, 4> {
 public:
  static Result<Wedge, IndicatorError> create() { return Wedge(); }

  static int test(const SwingTracker& p) {
    const HighsAndLows s = highs_and_lows(p);
    const double slope_high = s.h2 - s.h1;
    const double slope_low = s.l2 - s.l1;
    if (!(slope_low > slope_high)) return 0;
    if (slope_high > 0 && slope_low > 0) return -1;
    if (slope_high < 0 && slope_low < 0) return 1;
    return 0;
  }

 private:
  Wedge() = default;
};

}  // namespace tolvex
