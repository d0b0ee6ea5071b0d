// Relative volatility: the n-close population standard deviation is
// credited to "up" on a rising close and to "down" on a falling one; both
// are averaged Wilder-style (division form, seeded with the mean of their
// first n values) and the value is 100 * up / (up + down), or 50 when both
// are 0. Needs n >= 2; the first value comes on close 2n - 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/smma_stage.h"
#include "indicators/common/window_moments.h"

namespace tolvex {

class RelativeVolatilityStage {
 public:
  explicit RelativeVolatilityStage(std::size_t n) : closes_(n), up_(n), down_(n) {}

  // Feeds one finite close.
  std::optional<double> push(double close) {
    std::optional<double> prev = prev_close_;
    prev_close_ = close;
    closes_.push(close);
    if (!closes_.is_full()) return std::nullopt;
    // A full window of n >= 2 closes always has a previous close.
    double sd = std::sqrt(closes_.population_variance());
    auto up = up_.push(close > *prev ? sd : 0.0);
    auto down = down_.push(close < *prev ? sd : 0.0);
    if (!up || !down) return std::nullopt;
    double total = *up + *down;
    if (total == 0.0) return 50.0;
    return 100.0 * *up / total;
  }
  std::size_t warmup() const { return 2 * closes_.capacity() - 1; }

 private:
  WindowMoments closes_;
  std::optional<double> prev_close_;
  SmmaStage up_;
  SmmaStage down_;
};

}  // namespace tolvex
