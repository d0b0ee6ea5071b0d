// Population standard deviation of the last n closes over their signed mean
// (a ratio, not a percentage); 0 when the mean is 0.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flat_moments.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class CoefficientOfVariation final : public CloseDriven<CoefficientOfVariation> {
 public:
  static Result<CoefficientOfVariation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return CoefficientOfVariation(n);
  }

  std::optional<double> push(double x) {
    moments_.push(x);
    if (!moments_.is_full()) return std::nullopt;
    double mean = moments_.mean();
    if (mean == 0) return 0.0;
    return std::sqrt(moments_.population_variance()) / mean;
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit CoefficientOfVariation(std::size_t n) : moments_(n) {}
  FlatAwareMoments moments_;
};

}  // namespace tolvex
