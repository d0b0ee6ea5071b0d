// Holt's linear (double exponential) smoothing: level plus trend.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

// Two smoothing factors fix the recursion. count_ records whether push is seeding, initialising or
// in steady state.
class HoltWinters final : public CloseDriven<HoltWinters> {
 public:
  static Result<HoltWinters, IndicatorError> create(double alpha, double beta) {
    // The tests are written as the negation of the allowed range, so a NaN fails and is rejected.
    if (!(alpha > 0 && alpha <= 1))
      return err(IndicatorError::invalid_period("HoltWinters alpha must be in (0.0, 1.0]"));
    if (!(beta > 0 && beta <= 1))
      return err(IndicatorError::invalid_period("HoltWinters beta must be in (0.0, 1.0]"));
    return HoltWinters(alpha, beta);
  }

  std::optional<double> push(double x);
  // Two closes are needed because the first one only seeds first_.
  std::size_t warmup() const override { return 2; }

 private:
  HoltWinters(double alpha, double beta) : alpha_(alpha), beta_(beta) {}
  double alpha_, beta_;
  // Counts 0, 1, 2 and then stays at 2, which picks the branch push takes.
  std::size_t count_ = 0;
  // Holds the first close, needed only to form the initial trend on the second close.
  double first_ = 0;
  double level_ = 0;
  double trend_ = 0;
};

}  // namespace tolvex
