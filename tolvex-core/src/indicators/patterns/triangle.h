// Triangle over the last four pivots. An ascending triangle (flat top,
// lows rising by more than 3 %) gives +1; a descending one (flat bottom,
// highs falling by more than 3 %) -1; a symmetrical one (highs falling,
// lows rising) takes the sign of its last pivot.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/highs_and_lows.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class Triangle final : public PivotPattern<Triangle, 4> {
 public:
  static Result<Triangle, IndicatorError> create() { return Triangle(); }

  static int test(const SwingTracker& p) {
    const HighsAndLows s = highs_and_lows(p);
    const bool flat_top = level(s.h1, s.h2);
    const bool flat_bottom = level(s.l1, s.l2);
    const bool rising_lows = s.l2 > 1.03 * s.l1;
    const bool falling_highs = s.h2 < 0.97 * s.h1;
    if (flat_top) {
      if (rising_lows) return 1;
      return falling_highs && flat_bottom ? -1 : 0;
    }
    if (!falling_highs) return 0;
    if (flat_bottom) return -1;
    if (rising_lows) return s.last_high ? -1 : 1;
    return 0;
  }

 private:
  Triangle() = default;
};

}  // namespace tolvex
