// Mean of the last n returns over the largest drawdown of the equity they
// compound to (from 1, the start counting as a peak); 0 without a drawdown.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/resummed_sum.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"

namespace tolvex {

class CalmarRatio final : public CloseDriven<CalmarRatio> {
 public:
  static Result<CalmarRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "calmar ratio needs period >= 2"));
    return CalmarRatio(n);
  }

  std::optional<double> push(double r) {
    returns_.push(r);
    if (!returns_.is_full()) return std::nullopt;
    double worst = 0.0;
    for_each_equity(returns_.window(), [&](double equity, double peak) {
      const double dd = (peak - equity) / peak;
      if (dd > worst) worst = dd;
    });
    if (worst == 0) return 0.0;
    return returns_.sum() / static_cast<double>(returns_.capacity()) / worst;
  }
  std::size_t warmup() const override { return returns_.capacity(); }

 private:
  explicit CalmarRatio(std::size_t n) : returns_(n) {}
  ResummedSum returns_;
};

}  // namespace tolvex
