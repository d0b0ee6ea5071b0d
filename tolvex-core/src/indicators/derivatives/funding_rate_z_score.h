// Distance of the current funding rate from the mean of the last n rates,
// in population standard deviations; 0 when the window has no spread.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/flat_moments.h"
#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class FundingRateZScore final : public TickDriven<FundingRateZScore> {
 public:
  static Result<FundingRateZScore, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return FundingRateZScore(n);
  }

  // Funding rates often hold one value for many ticks; the flat-aware
  // moments give such a window its exact variance 0 (and so a z of 0)
  // where the shifted sums would keep residues of rates that have left.
  std::optional<double> push(const DerivativesTick& tick) {
    const double x = tick.funding_rate;
    moments_.push(x);
    if (!moments_.is_full()) return std::nullopt;
    const double v = moments_.population_variance();
    if (v == 0.0) return 0.0;
    return (x - moments_.mean()) / std::sqrt(v);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit FundingRateZScore(std::size_t n) : moments_(n) {}
  FlatAwareMoments moments_;
};

}  // namespace tolvex
