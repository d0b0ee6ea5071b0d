// Population covariance of the changes of the close and of the reference over
// the last n changes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/change_moments.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class RollingCovariance final : public PairDriven<RollingCovariance> {
 public:
  static Result<RollingCovariance, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "rolling covariance needs period >= 2"));
    return RollingCovariance(n);
  }

  std::optional<double> push(double x, double y) {
    const FlatAwareCoMoments* m = changes_.push(x, y);
    if (m == nullptr) return std::nullopt;
    return m->covariance();
  }
  std::size_t warmup() const override { return changes_.warmup(); }

 private:
  explicit RollingCovariance(std::size_t n) : changes_(n) {}
  ChangeMoments changes_;
};

}  // namespace tolvex
