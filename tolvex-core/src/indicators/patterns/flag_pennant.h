// Flag or pennant: a pole between the first two of three pivots and a
// retracement of less than half of it. Bullish when the pole rose (its top
// a high), bearish when it fell.
#pragma once

#include <cmath>

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class FlagPennant final : public PivotPattern<FlagPennant, 3> {
 public:
  static Result<FlagPennant, IndicatorError> create() { return FlagPennant(); }

  static int test(const SwingTracker& p) {
    const double pole = p[1].price - p[0].price;
    if (pole == 0) return 0;
    if (!(std::fabs(p[2].price - p[1].price) < 0.5 * std::fabs(pole))) return 0;
    return p[1].kind > 0 ? 1 : -1;
  }

 private:
  FlagPennant() = default;
};

}  // namespace tolvex
