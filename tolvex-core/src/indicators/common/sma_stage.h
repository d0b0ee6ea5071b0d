// Simple mean of the last n values: the stage behind Sma and every type that
// smooths a series with a plain moving mean.
#pragma once

#include <cstddef>
#include <optional>

#include "window.h"

namespace tolvex {

class SmaStage {
 public:
  explicit SmaStage(std::size_t n) : win_(n) {}

  // Feeds one finite value; the mean once n values are in.
  std::optional<double> push(double x) {
    win_.push(x);
    return win_.mean();
  }
  std::size_t period() const { return win_.capacity(); }

 private:
  SumWindow win_;
};

}  // namespace tolvex
