// Ehlers' two-pole super smoother. The first two inputs pass through and
// become the filter's history, so it gives a value from the first input on.
#pragma once

#include <cmath>
#include <cstddef>

#include "indicator.h"

namespace tolvex {

class SuperSmootherStage {
 public:
  explicit SuperSmootherStage(std::size_t n)
      : SuperSmootherStage(of_length(static_cast<double>(n))) {}

  // A smoother of real length (half a period, say). For a whole length it
  // is the same filter, to the bit, as the size_t constructor.
  static SuperSmootherStage of_length(double length) {
    constexpr double kSqrt2Pi = 4.442882938158366;
    double s = kSqrt2Pi / length;
    double a = std::exp(-s);
    double c2 = (a + a) * std::cos(s);
    double c3 = -(a * a);
    return SuperSmootherStage((1 - c2) - c3, c2, c3);
  }

  // A smoother with published constants, kept as written rather than
  // recomputed so that values match the references built on them.
  static SuperSmootherStage with_coefficients(double c1, double c2, double c3) {
    return SuperSmootherStage(c1, c2, c3);
  }

  // Feeds one value; any value, finite or not, becomes the history.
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
  SuperSmootherStage(double c1, double c2, double c3) : c1_(c1), c2_(c2), c3_(c3) {}

  double c1_, c2_, c3_;
  std::size_t count_ = 0;
  double prev_ = 0;
  double filt1_ = 0;
  double filt2_ = 0;
};

}  // namespace tolvex
