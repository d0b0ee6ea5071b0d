// Hurst exponent of the spread s = close - reference over the last n
// spreads, from the growth of the mean squared difference with the lag:
// half the least-squares slope of ln MSD(tau) on ln tau for tau = 1 .. n/4,
// clamped to [0, 1]; 0.5 when fewer than two lags move. Recomputed from the
// ring on every step (n/4 lags over up to n pairs: quadratic in n).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SpreadHurst final : public PairDriven<SpreadHurst> {
 public:
  static Result<SpreadHurst, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 8, "spread Hurst needs period >= 8"));
    return SpreadHurst(n);
  }

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return spreads_.capacity(); }

 private:
  explicit SpreadHurst(std::size_t n) : spreads_(n) {}

  FifoWindow<double> spreads_;
  // Scratch for a full window: the spreads in order and the kept points.
  std::vector<double> s_;
  std::vector<double> log_tau_;
  std::vector<double> log_msd_;
};

}  // namespace tolvex
