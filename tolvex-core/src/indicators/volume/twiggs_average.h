// The smoothing of Twiggs money flow: the mean of the first n inputs, then
// avg = avg + (x - avg) / n, with the division done as written (neither the
// multiply-by-reciprocal of WilderAverage nor the weights of Smma).
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/ema_stage.h"

namespace tolvex {

class TwiggsAverage {
 public:
  explicit TwiggsAverage(std::size_t n) : seed_(n), n_(static_cast<double>(n)) {}

  std::optional<double> push(double x) {
    if (!seed_.done()) {
      const std::optional<double> mean = seed_.add(x);
      if (!mean) return std::nullopt;
      avg_ = *mean;
      return avg_;
    }
    avg_ = avg_ + (x - avg_) / n_;
    return avg_;
  }
  std::size_t period() const { return seed_.period(); }

 private:
  SeedMean seed_;
  double n_;
  double avg_ = 0.0;
};

}  // namespace tolvex
