// Granger causality F statistic of the reference on the close over the last
// n pairs: does adding lag past references to lag past closes improve the
// least-squares fit of the close? Both fits are recomputed from the ring on
// every step: rows times lags squared to accumulate, lags cubed to solve.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicators/pairs/normal_equations.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class GrangerCausality final : public PairDriven<GrangerCausality> {
 public:
  static Result<GrangerCausality, IndicatorError> create(std::size_t n, std::size_t lag);

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return ring_.capacity(); }

 private:
  GrangerCausality(std::size_t n, std::size_t lag) : ring_(n), lag_(lag) {}
  // Regressor row of observation t: 1, the lag previous closes and, for the
  // unrestricted fit, the lag previous references.
  void fill_row(std::size_t t);
  // Accumulates both fits' normal equations over the rows, oldest first.
  void accumulate();
  // Solves an accumulated fit and sums its squared residuals; nothing when
  // its normal matrix is singular.
  std::optional<double> residual_sum(NormalEquations& eq);

  FifoWindow<PairInput> ring_;
  std::size_t lag_;
  // Sized when the ring fills: the pairs in order, one regressor row, and
  // the two fits' equations.
  std::vector<double> x_;
  std::vector<double> y_;
  std::vector<double> row_;
  NormalEquations restricted_;
  NormalEquations unrestricted_;
};

}  // namespace tolvex
