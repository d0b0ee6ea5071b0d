// Mean-reversion half-life of the spread s = close - reference, in steps:
// the changes s(i+1) - s(i) of the last n spreads regressed on the levels
// s(i), lambda = cov / var over the n - 1 pairs, and -ln 2 / lambda when the
// spread reverts (lambda < 0), else 0. Recomputed from the ring on every
// step (linear in n).
#pragma once

#include <cstddef>
#include <numbers>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "indicators/pairs/two_pass_moments.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OuHalfLife final : public PairDriven<OuHalfLife> {
 public:
  static Result<OuHalfLife, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 3, "OU half-life needs period >= 3"));
    return OuHalfLife(n);
  }

  std::optional<double> push(double x, double y) {
    spreads_.push(x - y);
    if (!spreads_.is_full()) return std::nullopt;
    const FifoWindow<double>& s = spreads_;
    const PairMoments m = two_pass_moments(
        s.size() - 1, [&](std::size_t i) { return s[i]; },
        [&](std::size_t i) { return s[i + 1] - s[i]; });
    if (!(m.var_u > 0.0)) return 0.0;
    const double lambda = m.cov / m.var_u;
    if (!(lambda < 0.0)) return 0.0;
    return -std::numbers::ln2 / lambda;
  }
  std::size_t warmup() const override { return spreads_.capacity(); }

 private:
  explicit OuHalfLife(std::size_t n) : spreads_(n) {}
  FifoWindow<double> spreads_;
};

}  // namespace tolvex
