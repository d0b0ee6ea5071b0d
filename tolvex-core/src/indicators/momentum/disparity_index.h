// The close's distance from its n-close simple mean, in percent of the mean.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DisparityIndex final : public CloseDriven<DisparityIndex> {
 public:
  static Result<DisparityIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return DisparityIndex(n);
  }

  std::optional<double> push(double x) {
    mean_.push(x);
    auto m = mean_.mean();
    if (!m) return std::nullopt;
    if (*m == 0.0) return 0.0;
    return (x - *m) * 100.0 / *m;
  }
  std::size_t warmup() const override { return mean_.capacity(); }

 private:
  explicit DisparityIndex(std::size_t n) : mean_(n) {}
  SumWindow mean_;
};

}  // namespace tolvex
