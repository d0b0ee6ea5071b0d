// Correlation of the close with the reference over the last n pairs,
// clamped to [-1, 1]; 0 when either does not move.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/flat_co_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class PearsonCorrelation final : public PairDriven<PearsonCorrelation> {
 public:
  static Result<PearsonCorrelation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "pearson correlation needs period >= 2"));
    return PearsonCorrelation(n);
  }

  std::optional<double> push(double x, double y) {
    moments_.push(x, y);
    if (!moments_.is_full()) return std::nullopt;
    return moments_.correlation();
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit PearsonCorrelation(std::size_t n) : moments_(n) {}
  FlatAwareCoMoments moments_;
};

}  // namespace tolvex
