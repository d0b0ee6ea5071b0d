// Head and shoulders: of five pivots the shoulders (first and fifth) and
// the necklines (second and fourth) at one level each, and the head (the
// third) beyond both shoulders: above them for a top (-1, ending on a
// high), below for an inverse pattern (+1, ending on a low).
#pragma once

#include "errors.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"
#include "result.h"

namespace tolvex {

class HeadAndShoulders final : public PivotPattern<HeadAndShoulders, 5> {
 public:
  static Result<HeadAndShoulders, IndicatorError> create() { return HeadAndShoulders(); }

  static int test(const SwingTracker& p) {
    const double s1 = p[0].price, n1 = p[1].price, head = p[2].price, n2 = p[3].price,
                 s2 = p[4].price;
    if (!(level(n1, n2) && level(s1, s2))) return 0;
    const bool last_high = p.newest().kind > 0;
    if (last_high && head > s1 && head > s2) return -1;
    if (!last_high && head < s1 && head < s2) return 1;
    return 0;
  }

 private:
  HeadAndShoulders() = default;
};

}  // namespace tolvex
