// Hull average: a weighted mean of length round(sqrt(n)) over
// 2 * Wma(n/2) - Wma(n).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/weighted_mean.h"
#include "indicators/moving_averages/hull_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Push and warmup both forward to a HullChain of weighted-mean stages, so the chain builds the n,
// n/2 and round(sqrt(n)) stages.
class Hma final : public CloseDriven<Hma> {
 public:
  static Result<Hma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Hma(n);
  }

  std::optional<double> push(double x) { return chain_.push(x); }
  // Taking warmup from the chain keeps it in step with the stages the chain builds, with no
  // separate formula to drift.
  std::size_t warmup() const override { return chain_.warmup(); }

 private:
  explicit Hma(std::size_t n) : chain_(n) {}
  HullChain<WeightedMean> chain_;
};

}  // namespace tolvex
