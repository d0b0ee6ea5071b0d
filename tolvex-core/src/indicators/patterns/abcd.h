// ABCD measured move: over A, B, C, D, C retraces 38.2-88.6 % of AB, CD runs
// 113-261.8 % of BC and the two drives AB and CD are within 10 % of each
// other. The sign follows D.
#pragma once

#include <cmath>

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class Abcd final : public PivotPattern<Abcd, 4> {
 public:
  static Result<Abcd, IndicatorError> create() { return Abcd(); }

  static int test(const SwingTracker& p) {
    const double a = p[0].price, b = p[1].price, c = p[2].price, d = p[3].price;
    const bool match = ratio_in(c - b, b - a, {0.382, 0.886}) &&
                       ratio_in(d - c, c - b, {1.13, 2.618}) &&
                       similar_legs(std::fabs(b - a), std::fabs(d - c), 0.1);
    return match ? sign_from(p.newest()) : 0;
  }

 private:
  Abcd() = default;
};

}  // namespace tolvex
