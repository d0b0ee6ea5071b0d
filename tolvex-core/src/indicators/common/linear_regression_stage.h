// Value at the newest point of the least-squares line through the last n
// values (n >= 2); flat windows read their exact value.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/regression_fit.h"

namespace tolvex {

class LinearRegressionStage {
 public:
  explicit LinearRegressionStage(std::size_t n) : core_(n) {}

  // Feeds one finite value; the line's newest value once n are in.
  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    return (static_cast<double>(core_.period()) - 1.0) * core_.slope() + core_.intercept();
  }
  std::size_t period() const { return core_.period(); }

 private:
  RegressionFit core_;
};

}  // namespace tolvex
