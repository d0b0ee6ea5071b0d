/*
 * Turns each close into a percent change from the previous close and smooths it twice, scaling by
 * 10 between the two stages.
 */
#include "indicators/momentum/pmo.h"

#include <cmath>

#include "window.h"

namespace tolvex {

std::optional<double> Pmo::push(double x) {
  std::optional<double> prev = prev_;
  prev_ = x;
  if (!prev) return std::nullopt;
  // A zero previous close counts as no change.
  double roc = *prev == 0.0 ? 0.0 : (x / *prev - 1.0) * 100.0;
  if (!std::isfinite(roc)) return std::nullopt;
  auto s1 = first_.push(roc);
  if (!s1) return std::nullopt;
  double scaled = *s1 * 10.0;
  if (!std::isfinite(scaled)) return std::nullopt;
  return second_.push(scaled);
}

}  // namespace tolvex
