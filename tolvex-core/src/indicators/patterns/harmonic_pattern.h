// The five harmonic patterns that differ only in their ratio bands: over
// the pivots X, A, B, C, D (oldest first) each of AB/XA, BC/AB, CD/BC and
// AD/XA, the absolute value of a signed quotient such as (B - A) / (A - X),
// must lie in its closed band. The pattern's sign follows D.
#pragma once

#include "indicators/common/swing_tracker.h"
#include "indicators/patterns/pattern_geometry.h"
#include "indicators/patterns/pivot_pattern.h"

namespace tolvex {

struct HarmonicBands {
  Interval ab_xa;
  Interval bc_ab;
  Interval cd_bc;
  Interval ad_xa;
};

inline bool harmonic_match(const SwingTracker& p, const HarmonicBands& bands) {
  const double x = p[0].price, a = p[1].price, b = p[2].price, c = p[3].price, d = p[4].price;
  return ratio_in(b - a, a - x, bands.ab_xa) && ratio_in(c - b, b - a, bands.bc_ab) &&
         ratio_in(d - c, c - b, bands.cd_bc) && ratio_in(d - a, a - x, bands.ad_xa);
}

// A harmonic type names its bands as `static constexpr HarmonicBands kBands`.
template <class Derived>
class HarmonicPattern : public PivotPattern<Derived, 5> {
 public:
  static int test(const SwingTracker& p) {
    return harmonic_match(p, Derived::kBands) ? sign_from(p.newest()) : 0;
  }
};

}  // namespace tolvex
