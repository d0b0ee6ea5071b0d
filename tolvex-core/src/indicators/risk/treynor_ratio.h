// Mean excess return of the last n closes per unit of their beta to the
// reference: (mean(a) - rf) / (cov(a, b) / var(b)), population moments.
// 0 when the reference did not move or the beta is 0.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/co_moment_window.h"
#include "indicators/common/equal_run.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class TreynorRatio final : public IndicatorEvaluator {
 public:
  static Result<TreynorRatio, IndicatorError> create(std::size_t n, double rf) {
    TOLVEX_TRY(check_min_period(n, 2, "treynor ratio needs period >= 2"));
    return TreynorRatio(n, rf);
  }

  // A step without a finite close and a finite reference is not counted.
  std::optional<double> update(const IndicatorInput& in) override {
    const double a = in.candle.close;
    if (!in.reference || !std::isfinite(a) || !std::isfinite(*in.reference)) return std::nullopt;
    return push(a, *in.reference);
  }

  std::optional<double> push(double a, double b) {
    window_.push(a, b);
    flat_a_.push(a);
    flat_b_.push(b);
    if (!window_.is_full()) return std::nullopt;
    const std::size_t n = window_.capacity();
    // A window that did not move has no variance and no co-movement, but
    // the running sums can still hold residues of values that have left.
    const double var_b = flat_b_.covers(n) ? 0.0 : window_.var_v();
    if (var_b == 0) return 0.0;
    const double beta = flat_a_.covers(n) ? 0.0 : window_.covariance() / var_b;
    if (beta == 0) return 0.0;
    return (window_.mean_u() - rf_) / beta;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  TreynorRatio(std::size_t n, double rf) : window_(n), rf_(rf) {}
  CoMomentWindow window_;
  EqualRun flat_a_;
  EqualRun flat_b_;
  double rf_;
};

}  // namespace tolvex
