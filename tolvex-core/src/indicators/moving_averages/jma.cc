/*
 * Fixes the Jurik-style coefficients once from period, phase and power, then runs three chained
 * smoothers on each close, adding the last one's output to the running value.
 */
#include "indicators/moving_averages/jma.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {

// b to the power p by repeated squaring.
double int_power(double b, uint32_t p) {
  double result = 1.0;
  while (p != 0) {
    if (p & 1u) result *= b;
    b *= b;
    p >>= 1;
  }
  return result;
}

}  // namespace

Jma::Jma(std::size_t n, double phase, uint32_t power) {
  // For n = 14, k = 5.85 and b = 5.85 / 7.85, about 0.745; power 2 then gives a of about 0.555.
  double k = 0.45 * (static_cast<double>(n) - 1);
  b_ = k / (k + 2);
  a_ = int_power(b_, power);
  // Phase 0 gives r = 1.5; phases beyond plus or minus 100 have no further effect because r is
  // clamped to [0.5, 2.5].
  r_ = std::clamp(phase / 100 + 1.5, 0.5, 2.5);
}

std::optional<double> Jma::push(double x) {
  // The first close seeds e0_ and the output, while e1_ and e2_ keep their zero start.
  if (!started_) {
    started_ = true;
    e0_ = x;
    jma_ = x;
    return jma_;
  }
  e0_ = x * (1 - a_) + a_ * e0_;
  e1_ = (x - e0_) * (1 - b_) + b_ * e1_;
  e2_ = (a_ * a_) * e2_ + (1 - a_) * ((1 - a_) * (e0_ + r_ * e1_ - jma_));
  jma_ = jma_ + e2_;
  return jma_;
}

}  // namespace tolvex
