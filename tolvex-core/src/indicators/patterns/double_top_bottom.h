// Double top or bottom: the outer two of three pivots at one level. A
// double top (last pivot a high) gives -1, a double bottom +1.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class DoubleTopBottom final : public PivotPattern<DoubleTopBottom, 3> {
 public:
  static Result<DoubleTopBottom, IndicatorError> create() { return DoubleTopBottom(); }

  static int test(const SwingTracker& p) {
    return level(p[0].price, p[2].price) ? sign_from(p.newest()) : 0;
  }

 private:
  DoubleTopBottom() = default;
};

}  // namespace tolvex
