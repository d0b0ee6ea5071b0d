// Geometric mean of the last n closes, exp of the mean log; closes at or
// below zero are not accepted.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class GeometricMa final : public CloseDriven<GeometricMa> {
 public:
  static Result<GeometricMa, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return GeometricMa(n);
  }

  // A close at or below zero has no logarithm: it gives nothing and leaves
  // the window as it was.
  std::optional<double> push(double x);
  std::size_t warmup() const override { return logs_.capacity(); }

 private:
  explicit GeometricMa(std::size_t n) : logs_(n) {}
  FifoWindow<double> logs_;
  double sum_ = -0.0;
  std::size_t pushes_ = 0;
};

}  // namespace tolvex
