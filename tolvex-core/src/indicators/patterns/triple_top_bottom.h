// Triple top or bottom: of five pivots, the first, third and fifth at one
// level (each with its neighbour; the two between are free). The sign
// follows the last pivot.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class TripleTopBottom final : public PivotPattern<TripleTopBottom, 5> {
 public:
  static Result<TripleTopBottom, IndicatorError> create() { return TripleTopBottom(); }

  static int test(const SwingTracker& p) {
    const bool match = level(p[0].price, p[2].price) && level(p[2].price, p[4].price);
    return match ? sign_from(p.newest()) : 0;
  }

 private:
  TripleTopBottom() = default;
};

}  // namespace tolvex
