// Ehlers' two-pole high-pass of length n: the stage behind the high-pass
// filter, the decycler and both legs of the decycler oscillator. It gives 0
// until two earlier inputs exist, then the recursion.
#pragma once

#include <cmath>
#include <cstddef>

namespace tolvex {

class TwoPoleHighpass {
 public:
  explicit TwoPoleHighpass(std::size_t n) {
    // 0.707 * 2 * pi / n: the cut-off of the original formulation.
    const double theta = 4.442212012175967 / static_cast<double>(n);
    const double alpha = (std::sin(theta) + std::cos(theta) - 1) / std::cos(theta);
    k_hp1_ = 2 * (1 - alpha);
    const double half = 1 - alpha / 2;
    k_x_ = half * half;
    k_hp2_ = (1 - alpha) * (1 - alpha);
  }

  double push(double x) {
    double hp = 0;
    if (count_ >= 2) {
      hp = hp1_ * k_hp1_ + ((x - 2 * x1_) + x2_) * k_x_ - hp2_ * k_hp2_;
    } else {
      ++count_;
    }
    x2_ = x1_;
    x1_ = x;
    hp2_ = hp1_;
    hp1_ = hp;
    return hp;
  }

 private:
  double k_hp1_, k_x_, k_hp2_;
  std::size_t count_ = 0;
  double x1_ = 0, x2_ = 0;
  double hp1_ = 0, hp2_ = 0;
};

}  // namespace tolvex
