// Total return since the first level over the largest drawdown seen so far:
// (x / F - 1) / D, 0 while nothing has fallen. A first level of 0 has no
// return to measure, so the type then stays silent for good.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

class RecoveryFactor final : public CloseDriven<RecoveryFactor> {
 public:
  static Result<RecoveryFactor, IndicatorError> create() { return RecoveryFactor(); }

  std::optional<double> push(double x) {
    if (!started_) {
      started_ = true;
      first_ = x;
      peak_ = x;
    } else {
      if (x > peak_) peak_ = x;
      if (peak_ > 0) {
        const double dd = (peak_ - x) / peak_;
        if (dd > drawdown_) drawdown_ = dd;
      }
    }
    if (first_ == 0) return std::nullopt;
    if (drawdown_ == 0) return 0.0;
    return (x / first_ - 1.0) / drawdown_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  RecoveryFactor() = default;
  bool started_ = false;
  double first_ = 0.0;
  double peak_ = 0.0;
  double drawdown_ = 0.0;
};

}  // namespace tolvex
