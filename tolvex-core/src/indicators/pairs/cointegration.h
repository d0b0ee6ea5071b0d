// Engle-Granger cointegration of the close with the reference over the last
// n pairs: the hedge ratio of the close on the reference, the newest
// residual of that regression (the spread), and the augmented Dickey-Fuller
// t statistic of the residuals with adf_lags lagged changes. Recomputed from
// the ring on every step: rows times (adf_lags + 1)^2 to accumulate, and
// (adf_lags + 1)^3 to solve.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicators/common/flat_co_moments.h"
#include "indicators/pairs/normal_equations.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class Cointegration final : public PairDriven<Cointegration, MultiOutputEvaluator> {
 public:
  static Result<Cointegration, IndicatorError> create(std::size_t n, std::size_t adf_lags);

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  Cointegration(std::size_t n, std::size_t adf_lags) : moments_(n), lags_(adf_lags) {}
  // The ADF t statistic of the residuals e_, or 0 when it is undefined.
  double adf_stat();

  FlatAwareCoMoments moments_;
  std::size_t lags_;
  // Sized when the window fills: residuals, their changes (d_[i] =
  // e_[i] - e_[i - 1]), one regressor row, and the normal equations with
  // two right-hand sides (the regression's and the unit vector whose
  // solution is the first column of the inverse).
  std::vector<double> e_;
  std::vector<double> d_;
  std::vector<double> row_;
  NormalEquations eq_;
};

}  // namespace tolvex
