// The two highs and two lows among the last four pivots, oldest first,
// which the triangle and wedge tests compare as two converging lines.
#pragma once

#include "indicators/common/swing_tracker.h"

namespace tolvex {

struct HighsAndLows {
  double h1, h2;  // the older and the newer swing high
  double l1, l2;  // the older and the newer swing low
  bool last_high;
};

// Pivots alternate, so the kind of the newest fixes which are the highs.
inline HighsAndLows highs_and_lows(const SwingTracker& p) {
  const double p1 = p[0].price, p2 = p[1].price, p3 = p[2].price, p4 = p[3].price;
  if (p.newest().kind > 0) return {p2, p4, p1, p3, true};
  return {p1, p3, p2, p4, false};
}

}  // namespace tolvex
