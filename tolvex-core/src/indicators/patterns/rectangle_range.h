// Rectangle: four pivots bouncing between two levels, the first and third
// at one, the second and fourth at the other. The sign follows the last
// pivot.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class RectangleRange final : public PivotPattern<RectangleRange, 4> {
 public:
  static Result<RectangleRange, IndicatorError> create() { return RectangleRange(); }

  static int test(const SwingTracker& p) {
    const bool match = level(p[0].price, p[2].price) && level(p[1].price, p[3].price);
    return match ? sign_from(p.newest()) : 0;
  }

 private:
  RectangleRange() = default;
};

}  // namespace tolvex
