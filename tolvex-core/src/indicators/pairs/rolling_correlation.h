// Correlation of the changes of the close and of the reference over the last n
// changes, clamped to [-1, 1]; 0 when either does not move.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/change_moments.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class RollingCorrelation final : public PairDriven<RollingCorrelation> {
 public:
  static Result<RollingCorrelation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "rolling correlation needs period >= 2"));
    return RollingCorrelation(n);
  }

  std::optional<double> push(double x, double y) {
    const FlatAwareCoMoments* m = changes_.push(x, y);
    if (m == nullptr) return std::nullopt;
    return m->correlation();
  }
  std::size_t warmup() const override { return changes_.warmup(); }

 private:
  explicit RollingCorrelation(std::size_t n) : changes_(n) {}
  ChangeMoments changes_;
};

}  // namespace tolvex
