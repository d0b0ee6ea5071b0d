// Three drives: over seven pivots, the drives L2, L4, L6 each extend the
// leg before them 113-175 %, the drives are within 20 % of one another and
// the corrections L1, L3, L5 within 30 %. The sign follows the last pivot.
#pragma once

#include <cmath>

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class ThreeDrives final : public PivotPattern<ThreeDrives, 7> {
 public:
  static Result<ThreeDrives, IndicatorError> create() { return ThreeDrives(); }

  static int test(const SwingTracker& p) {
    double leg[6];
    for (int i = 0; i < 6; ++i) leg[i] = std::fabs(p[i + 1].price - p[i].price);
    const Interval extension{1.13, 1.75};
    const bool match = ratio_in(leg[1], leg[0], extension) && ratio_in(leg[3], leg[2], extension) &&
                       ratio_in(leg[5], leg[4], extension) && similar_legs(leg[1], leg[3], 0.2) &&
                       similar_legs(leg[3], leg[5], 0.2) && similar_legs(leg[0], leg[2], 0.3) &&
                       similar_legs(leg[2], leg[4], 0.3);
    return match ? sign_from(p.newest()) : 0;
  }

 private:
  ThreeDrives() = default;
};

}  // namespace tolvex
