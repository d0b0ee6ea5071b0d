// Cypher: over X, A, B, C, D, B retraces 38.2-61.8 % of XA, C extends XA to
// 127.2-141.4 % and D retraces 74-83 % of XC. The sign follows D.
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class Cypher final : public PivotPattern<Cypher, 5> {
 public:
  static Result<Cypher, IndicatorError> create() { return Cypher(); }

  static int test(const SwingTracker& p) {
    const double x = p[0].price, a = p[1].price, b = p[2].price, c = p[3].price, d = p[4].price;
    const bool match = ratio_in(b - a, a - x, {0.382, 0.618}) &&
                       ratio_in(c - x, a - x, {1.272, 1.414}) &&
                       ratio_in(d - c, c - x, {0.74, 0.83});
    return match ? sign_from(p.newest()) : 0;
  }

 private:
  Cypher() = default;
};

}  // namespace tolvex
