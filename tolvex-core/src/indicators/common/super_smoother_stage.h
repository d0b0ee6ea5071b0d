// Ehlers' two-pole super smoother. The first two inputs pass through and
// become the filter's history, so it gives a value from the first input on.
#pragma once

#include <cmath>
#include <cstddef>

#include "indicator.h"

namespace tolvex {

class SuperSmootherStage {
 public:
  explicit SuperSmootherStage(std::size_t n) {
    constexpr double kSqrt2Pi = 4.442882938158366;
    double s = kSqrt2Pi / static_cast<double>(n);
    double a = std::exp(-s);
    c2_ = (a + a) * std::cos(s);
    c3_ = -(a * a);
    c1_ = (1 - c2_) - c3_;
  }

  // Feeds one finite value.
  double push(double x) {
    double out = x;
    if (count_ >= 2) {
      out = c1_ * midpoint(x, prev_) + c2_ * filt1_ + c3_ * filt2_;
    } else {
      ++count_;
    }
    filt2_ = filt1_;
    filt1_ = out;
    prev_ = x;
    return out;
  }

 private:
  double c1_, c2_, c3_;
  std::size_t count_ = 0;
  double prev_ = 0;
  double filt1_ = 0;
  double filt2_ = 0;
};

}  // namespace tolvex
