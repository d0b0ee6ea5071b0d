// The McClellan averages shared by the oscillator and the summation index:
// a fast and a slow exponential average of the ratio-adjusted net advances.
#pragma once

#include "indicators/breadth/section_driven.h"
#include "indicators/common/section_counts.h"

namespace tolvex {

// Ratio-adjusted net advances: ((A - D) / max(A + D, 1)) x 1000, so that a
// market of any size moves on the same scale.
inline double ratio_adjusted_net_advances(const SectionCounts& c) {
  const double a = as_number(c.advancers);
  const double d = as_number(c.decliners);
  return ((a - d) / at_least_one(a + d)) * 1000.0;
}

class McClellanPair {
 public:
  // Feeds one snapshot's r; returns fast - slow. The first snapshot seeds
  // both averages with r, so it reads 0. The smoothing factors are the
  // classic 10% and 5% trends, written out (no fused multiply-add).
  double push(double r) {
    if (!started_) {
      fast_ = r;
      slow_ = r;
      started_ = true;
    } else {
      fast_ = fast_ + (r - fast_) * 0.1;
      slow_ = slow_ + (r - slow_) * 0.05;
    }
    return fast_ - slow_;
  }

 private:
  double fast_ = 0.0;
  double slow_ = 0.0;
  bool started_ = false;
};

}  // namespace tolvex
