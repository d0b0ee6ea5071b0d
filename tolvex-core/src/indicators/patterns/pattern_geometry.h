// The geometric tests the chart-pattern types share: ratios of signed
// moves against closed intervals, the equal-level tolerance and the sign a
// pattern takes from the pivot that completes it.
#pragma once

#include <algorithm>
#include <cmath>

#include "indicators/common/swing_tracker.h"

namespace tolvex {

// The smallest positive normal double: keeps a relative tolerance from
// collapsing to 0 when both prices (or legs) are 0.
inline constexpr double kTinyTolerance = 2.2250738585072014e-308;

// A closed interval [lo, hi].
struct Interval {
  double lo;
  double hi;
  bool holds(double r) const { return lo <= r && r <= hi; }
};

// |num / den| lies in `in`. Coincident pivots (a zero denominator) fail;
// so does a NaN from legs that overflowed, since it compares false.
inline bool ratio_in(double num, double den, Interval in) {
  if (den == 0) return false;
  return in.holds(std::fabs(num / den));
}

// |a - b| <= share * max(scale_a, scale_b, tiny): two prices within 3 %
// of the larger magnitude, or two leg lengths of like size.
inline bool within_share(double a, double b, double scale_a, double scale_b, double share) {
  return std::fabs(a - b) <= share * std::max({scale_a, scale_b, kTinyTolerance});
}

// Two prices at one level: within 3 % of the larger magnitude.
inline bool level(double p, double q) {
  return within_share(p, q, std::fabs(p), std::fabs(q), 0.03);
}

// Two leg lengths (never negative) within `share` of the longer one.
inline bool similar_legs(double a, double b, double share) {
  return within_share(a, b, a, b, share);
}

// The sign a pattern takes from its completing pivot: bullish (+1) when it
// is a low, bearish (-1) when it is a high.
inline int sign_from(const SwingPoint& last) {
  return last.kind < 0 ? 1 : -1;
}

}  // namespace tolvex
