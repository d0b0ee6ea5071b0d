// First-order autoregression coefficient of the spread s = close - reference
// over the last n spreads: cov(s(i), s(i+1)) / var(s(i)) over the n - 1
// consecutive pairs; 0 when the lagged spreads do not move. Recomputed from
// the ring on every step (linear in n).
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "indicators/pairs/two_pass_moments.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SpreadAr1Coefficient final : public PairDriven<SpreadAr1Coefficient> {
 public:
  static Result<SpreadAr1Coefficient, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 3, "AR(1) spread coefficient needs period >= 3"));
    return SpreadAr1Coefficient(n);
  }

  std::optional<double> push(double x, double y) {
    spreads_.push(x - y);
    if (!spreads_.is_full()) return std::nullopt;
    const FifoWindow<double>& s = spreads_;
    const PairMoments m = two_pass_moments(
        s.size() - 1, [&](std::size_t i) { return s[i]; }, [&](std::size_t i) { return s[i + 1]; });
    if (!(m.var_u > 0.0)) return 0.0;
    return m.cov / m.var_u;
  }
  std::size_t warmup() const override { return spreads_.capacity(); }

 private:
  explicit SpreadAr1Coefficient(std::size_t n) : spreads_(n) {}
  FifoWindow<double> spreads_;
};

}  // namespace tolvex
