// Ehlers' band-pass of period n around a band set by `angle`, which is
// 4 * pi * bandwidth (given already multiplied, so that a published
// constant can be used as written). 0 until two earlier inputs exist.
#pragma once

#include <cmath>
#include <cstddef>

namespace tolvex {

class BandpassStage {
 public:
  BandpassStage(std::size_t n, double angle) {
    constexpr double kTwoPi = 6.283185307179586;
    const double len = static_cast<double>(n);
    const double beta = std::cos(kTwoPi / len);
    const double g = 1 / std::cos(angle / len);
    alpha_ = g - std::sqrt(g * g - 1);
    k_x_ = (1 - alpha_) * 0.5;
    k_bp1_ = beta * (alpha_ + 1);
  }

  double push(double x) {
    double bp = 0;
    if (count_ >= 2) {
      bp = (x - x2_) * k_x_ + k_bp1_ * bp1_ - alpha_ * bp2_;
    } else {
      ++count_;
    }
    x2_ = x1_;
    x1_ = x;
    bp2_ = bp1_;
    bp1_ = bp;
    return bp;
  }

  // The two values before the latest: read before `push` they are the
  // previous two.
  double bp1() const { return bp1_; }
  double bp2() const { return bp2_; }

 private:
  double alpha_, k_x_, k_bp1_;
  std::size_t count_ = 0;
  double x1_ = 0, x2_ = 0;
  double bp1_ = 0, bp2_ = 0;
};

// A bandwidth is a normal positive number below 1 (a subnormal one would
// put the band edge at rounding noise).
inline bool valid_bandwidth(double w) {
  return std::isnormal(w) && w > 0 && w < 1;
}

}  // namespace tolvex
