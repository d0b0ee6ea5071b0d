// Slope of the close's changes on the reference's changes over the last n
// changes: cov(dx, dy) / var(dy), 0 when the reference does not move.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/change_moments.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class PairwiseBeta final : public PairDriven<PairwiseBeta> {
 public:
  static Result<PairwiseBeta, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "pairwise beta needs period >= 2"));
    return PairwiseBeta(n);
  }

  std::optional<double> push(double x, double y) {
    const FlatAwareCoMoments* m = changes_.push(x, y);
    if (m == nullptr) return std::nullopt;
    return m->beta();
  }
  std::size_t warmup() const override { return changes_.warmup(); }

 private:
  explicit PairwiseBeta(std::size_t n) : changes_(n) {}
  ChangeMoments changes_;
};

}  // namespace tolvex
