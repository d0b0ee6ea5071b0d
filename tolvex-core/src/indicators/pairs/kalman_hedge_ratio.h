// A Kalman filter on the regression x = beta * y + alpha with a random-walk
// state (beta, alpha): the hedge ratio and intercept adapt on every step, and
// the spread is the step's innovation against the state before it.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class KalmanHedgeRatio final : public PairDriven<KalmanHedgeRatio, MultiOutputEvaluator> {
 public:
  static Result<KalmanHedgeRatio, IndicatorError> create(double delta, double observation_var);

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return 1; }

 private:
  KalmanHedgeRatio(double process_var, double observation_var)
      : q_(process_var), r_(observation_var) {}

  double q_;
  double r_;
  bool started_ = false;
  double beta_ = 0.0;
  double alpha_ = 0.0;
  // Covariance of the state, row-major.
  double p00_ = 0.0;
  double p01_ = 0.0;
  double p10_ = 0.0;
  double p11_ = 0.0;
};

}  // namespace tolvex
