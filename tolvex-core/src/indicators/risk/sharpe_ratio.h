// Mean excess return per unit of sample standard deviation over the last n
// returns; 0 for a window without spread.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flat_moments.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class SharpeRatio final : public CloseDriven<SharpeRatio> {
 public:
  static Result<SharpeRatio, IndicatorError> create(std::size_t n, double rf) {
    TOLVEX_TRY(check_min_period(n, 2, "sharpe ratio needs period >= 2"));
    return SharpeRatio(n, rf);
  }

  std::optional<double> push(double r) {
    moments_.push(r);
    if (!moments_.is_full()) return std::nullopt;
    const double var = moments_.sample_variance();
    if (var == 0) return 0.0;
    return (moments_.mean() - rf_) / std::sqrt(var);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  SharpeRatio(std::size_t n, double rf) : moments_(n), rf_(rf) {}
  FlatAwareMoments moments_;
  double rf_;
};

}  // namespace tolvex
