/*
 * Scales an exponential step by the absolute Chande momentum, seeding from the first close that
 * has a momentum value.
 */
#include "indicators/moving_averages/vidya.h"

#include <cmath>

namespace tolvex {

std::optional<double> Vidya::push(double x) {
  auto cmo = cmo_.push(x);
  if (!cmo) return std::nullopt;
  double k = (std::fabs(*cmo) / 100) * alpha_;
  double base = value_ ? *value_ : x;
  value_ = x * k + (1 - k) * base;
  return value_;
}

}  // namespace tolvex
