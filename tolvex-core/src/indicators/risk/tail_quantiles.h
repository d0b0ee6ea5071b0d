// The 5% and 95% quantiles of a window, which the tail ratios compare.
#pragma once

#include <cmath>
#include <span>

#include "indicators/common/order_statistics.h"

namespace tolvex {

// q95 / |q05|, the size of the right tail against the left one; the caller
// handles q05 = 0.
struct TailQuantiles {
  double q95 = 0.0;
  double q05 = 0.0;
  double ratio() const { return q95 / std::fabs(q05); }
};

inline TailQuantiles tail_quantiles(std::span<const double> sorted) {
  return {interpolated_quantile(sorted, 0.95), interpolated_quantile(sorted, 0.05)};
}

}  // namespace tolvex
