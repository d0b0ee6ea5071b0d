#include "indicators/moving_averages/mc_ginley_dynamic.h"

namespace tolvex {

std::optional<double> McGinleyDynamic::push(double x) {
  if (!seed_.done()) {
    auto mean = seed_.add(x);
    if (!mean) return std::nullopt;
    value_ = *mean;
    return value_;
  }
  double p = value_;
  // The ratio needs two positive prices; otherwise the line holds.
  if (x > 0 && p > 0) {
    double r = x / p;
    value_ = p + (x - p) / (((r * r) * (r * r)) * scale_);
  }
  return value_;
}

}  // namespace tolvex
