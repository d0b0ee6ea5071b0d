// Wilder's smoothed average in its division form: seeded with the mean of
// the first n values, then (x + smma * (n - 1)) / n. It rounds differently
// from WilderAverage's fused form, and the types built on it keep this one.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/ema_stage.h"

namespace tolvex {

class SmmaStage {
 public:
  explicit SmmaStage(std::size_t n)
      : seed_(n), n_(static_cast<double>(n)), n_minus_1_(static_cast<double>(n - 1)) {}

  // Feeds one finite value; the average from the n-th value on.
  std::optional<double> push(double x) {
    if (!seed_.done()) [[unlikely]] {
      auto mean = seed_.add(x);
      if (!mean) return std::nullopt;
      value_ = *mean;
      return value_;
    }
    value_ = (x + value_ * n_minus_1_) / n_;
    return value_;
  }
  std::size_t period() const { return seed_.period(); }

 private:
  SeedMean seed_;
  double n_;
  double n_minus_1_;
  double value_ = 0;
};

}  // namespace tolvex
