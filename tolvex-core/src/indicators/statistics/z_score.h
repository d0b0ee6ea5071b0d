// Distance of the close from the mean of the last n closes in population
// standard deviations; 0 for a flat window.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flat_moments.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ZScore final : public CloseDriven<ZScore> {
 public:
  static Result<ZScore, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ZScore(n);
  }

  std::optional<double> push(double x) {
    moments_.push(x);
    if (!moments_.is_full()) return std::nullopt;
    double v = moments_.population_variance();
    if (v == 0) return 0.0;
    return (x - moments_.mean()) / std::sqrt(v);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit ZScore(std::size_t n) : moments_(n) {}
  FlatAwareMoments moments_;
};

}  // namespace tolvex
