// Z-score of the log-price spread ln x - beta * ln y, with beta the slope of
// ln x on ln y over the last beta_period pairs, against the last z_period
// spreads. Both prices must be positive.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/flat_co_moments.h"
#include "indicators/common/flat_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class PairSpreadZScore final : public IndicatorEvaluator {
 public:
  static Result<PairSpreadZScore, IndicatorError> create(std::size_t beta_period,
                                                         std::size_t z_period) {
    TOLVEX_TRY(check_min_period(beta_period, 2, "pair spread z-score needs beta_period >= 2"));
    TOLVEX_TRY(check_min_period(z_period, 2, "pair spread z-score needs z_period >= 2"));
    return PairSpreadZScore(beta_period, z_period);
  }

  std::optional<double> update(const IndicatorInput& in) override {
    const std::optional<PairInput> p = read_pair(in);
    if (!p || !(p->x > 0.0) || !(p->y > 0.0)) return std::nullopt;
    return push(p->x, p->y);
  }
  // Takes two positive finite prices.
  std::optional<double> push(double x, double y) {
    const double a = std::log(y);
    const double b = std::log(x);
    // u = ln x, v = ln y: the window's beta is cov(a, b) / var(a).
    hedge_.push(b, a);
    if (!hedge_.is_full()) return std::nullopt;
    const double k = b - hedge_.beta() * a;
    spreads_.push(k);
    if (!spreads_.is_full()) return std::nullopt;
    const double var = spreads_.population_variance();
    if (var == 0.0) return 0.0;
    return (k - spreads_.mean()) / std::sqrt(var);
  }
  std::size_t warmup() const override { return hedge_.capacity() + spreads_.capacity() - 1; }

 private:
  PairSpreadZScore(std::size_t beta_period, std::size_t z_period)
      : hedge_(beta_period), spreads_(z_period) {}
  FlatAwareCoMoments hedge_;
  FlatAwareMoments spreads_;
};

}  // namespace tolvex
