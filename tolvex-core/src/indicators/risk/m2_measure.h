// The Sharpe ratio of the last n returns scaled to a benchmark's standard
// deviation and added to the risk-free rate; 0 for a window without spread.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flat_moments.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class M2Measure final : public CloseDriven<M2Measure> {
 public:
  static Result<M2Measure, IndicatorError> create(std::size_t n, double rf, double sigma_b) {
    TOLVEX_TRY(check_min_period(n, 2, "m2 measure needs period >= 2"));
    // -0.0 is a valid (zero) deviation.
    if (!std::isfinite(rf) || !std::isfinite(sigma_b) || sigma_b < 0)
      return err(IndicatorError::invalid_parameter(
          "risk_free must be finite and benchmark_stddev finite and non-negative"));
    return M2Measure(n, rf, sigma_b);
  }

  std::optional<double> push(double r) {
    moments_.push(r);
    if (!moments_.is_full()) return std::nullopt;
    const double var = moments_.sample_variance();
    if (var == 0) return 0.0;
    return rf_ + sigma_b_ * (moments_.mean() - rf_) / std::sqrt(var);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  M2Measure(std::size_t n, double rf, double sigma_b) : moments_(n), rf_(rf), sigma_b_(sigma_b) {}
  FlatAwareMoments moments_;
  double rf_;
  double sigma_b_;
};

}  // namespace tolvex
