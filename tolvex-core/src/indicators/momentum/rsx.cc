/*
 * Implements Rsx: smoothing factors come from n, each close-to-close move and its size pass
 * through separate six-stage chains, and their ratio is mapped to 0..100.
 */
#include "indicators/momentum/rsx.h"

#include <algorithm>
#include <cmath>

#include "window.h"

namespace tolvex {

// For n = 14, a = 3 / 16 = 0.1875 and b = 0.8125.
Rsx::Rsx(std::size_t n) : n_(n), a_(3.0 / (static_cast<double>(n) + 2.0)), b_(1.0 - a_) {}

// Returns 1.5 * f5 - 0.5 * smooth(f5), the lag-compensated chain output.
double Rsx::Chain::push(double input, double a, double b) {
  auto smooth = [&](double& state, double v) {
    state = state * b + v * a;
    return state;
  };
  double f1 = smooth(s[0], input);
  double f2 = smooth(s[1], f1);
  double f3 = smooth(s[2], 1.5 * f1 - 0.5 * f2);
  double f4 = smooth(s[3], f3);
  double f5 = smooth(s[4], 1.5 * f3 - 0.5 * f4);
  double f6 = smooth(s[5], f5);
  return 1.5 * f5 - 0.5 * f6;
}

std::optional<double> Rsx::push(double x) {
  if (!prev_) {
    prev_ = x;
    return std::nullopt;
  }
  double d = x - *prev_;
  prev_ = x;
  double num = signed_.push(d, a_, b_);
  double den = magnitude_.push(std::fabs(d), a_, b_);
  // moves_ stops at n, so it never overflows; output begins on the nth move.
  if (moves_ < n_) ++moves_;
  if (moves_ < n_) return std::nullopt;
  // A ratio of 0.5 gives 75; with no movement den is 0 and 50 is returned.
  double value = den > 0.0 ? (num / den + 1.0) * 50.0 : 50.0;
  return std::clamp(value, 0.0, 100.0);
}

}  // namespace tolvex
