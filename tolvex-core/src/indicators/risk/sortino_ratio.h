// Mean return of the last n returns above the target per unit of downside
// deviation, sqrt(sum over r < target of (r - target)^2 / n); 0 when no
// return fell short of the target. The downside sum is a window scan.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/resummed_sum.h"
#include "result.h"

namespace tolvex {

class SortinoRatio final : public CloseDriven<SortinoRatio> {
 public:
  static Result<SortinoRatio, IndicatorError> create(std::size_t n, double target) {
    TOLVEX_TRY(check_min_period(n, 2, "sortino ratio needs period >= 2"));
    return SortinoRatio(n, target);
  }

  std::optional<double> push(double r) {
    sum_.push(r);
    if (!sum_.is_full()) return std::nullopt;
    const double n = static_cast<double>(sum_.capacity());
    double below = -0.0;
    sum_.window().for_each([&](double v) {
      if (v < target_) below += (v - target_) * (v - target_);
    });
    const double downside = below / n;
    if (downside == 0) return 0.0;
    return (sum_.sum() / n - target_) / std::sqrt(downside);
  }
  std::size_t warmup() const override { return sum_.capacity(); }

 private:
  SortinoRatio(std::size_t n, double target) : sum_(n), target_(target) {}
  ResummedSum sum_;
  double target_;
};

}  // namespace tolvex
