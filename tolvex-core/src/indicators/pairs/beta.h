// Slope of the close on the reference over the last n pairs:
// cov(x, y) / var(y), 0 when the reference does not move.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/flat_co_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class Beta final : public PairDriven<Beta> {
 public:
  static Result<Beta, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "beta needs period >= 2"));
    return Beta(n);
  }

  std::optional<double> push(double x, double y) {
    moments_.push(x, y);
    if (!moments_.is_full()) return std::nullopt;
    return moments_.beta();
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit Beta(std::size_t n) : moments_(n) {}
  FlatAwareCoMoments moments_;
};

}  // namespace tolvex
