/*
 * Keeps a window of log closes and a running sum of them, and returns exp of their mean once the
 * window is full.
 */
#include "indicators/moving_averages/geometric_ma.h"

#include <cmath>

namespace tolvex {

std::optional<double> GeometricMa::push(double x) {
  if (!(x > 0)) return std::nullopt;
  double lx = std::log(x);
  if (logs_.is_full()) sum_ = sum_ - logs_.pop_front();
  logs_.push(lx);
  sum_ = sum_ + lx;
  // Every n accepted closes the sum is rebuilt from the window, so rounding from the
  // add-and-subtract updates cannot keep growing.
  if (++pushes_ >= logs_.capacity()) {
    pushes_ = 0;
    double s = -0.0;
    logs_.for_each([&](double v) { s += v; });
    sum_ = s;
  }
  if (!logs_.is_full()) return std::nullopt;
  return std::exp(sum_ / static_cast<double>(logs_.capacity()));
}

}  // namespace tolvex
