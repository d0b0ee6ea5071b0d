// The close's distance from its regression line on the reference over the
// last n pairs: x - (a + beta * y) with the step's own x and y.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/flat_co_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class BetaNeutralSpread final : public PairDriven<BetaNeutralSpread> {
 public:
  static Result<BetaNeutralSpread, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "beta-neutral spread needs period >= 2"));
    return BetaNeutralSpread(n);
  }

  std::optional<double> push(double x, double y) {
    moments_.push(x, y);
    if (!moments_.is_full()) return std::nullopt;
    if (moments_.var_v() == 0.0) return x - moments_.mean_u();
    const double beta = moments_.beta();
    const double intercept = moments_.mean_u() - beta * moments_.mean_v();
    return x - (intercept + beta * y);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit BetaNeutralSpread(std::size_t n) : moments_(n) {}
  FlatAwareCoMoments moments_;
};

}  // namespace tolvex
