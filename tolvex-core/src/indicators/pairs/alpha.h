// Jensen's alpha of the close against the reference over the last n pairs:
// mean(x) - (rf + beta * (mean(y) - rf)), with rf a risk-free level in the
// units of the two series.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/flat_co_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class Alpha final : public PairDriven<Alpha> {
 public:
  static Result<Alpha, IndicatorError> create(std::size_t n, double rf) {
    TOLVEX_TRY(check_min_period(n, 2, "alpha needs period >= 2"));
    return Alpha(n, rf);
  }

  std::optional<double> push(double x, double y) {
    moments_.push(x, y);
    if (!moments_.is_full()) return std::nullopt;
    // A flat reference has no beta: the whole excess is alpha.
    if (moments_.var_v() == 0.0) return moments_.mean_u() - rf_;
    return moments_.mean_u() - (rf_ + moments_.beta() * (moments_.mean_v() - rf_));
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  Alpha(std::size_t n, double rf) : moments_(n), rf_(rf) {}
  FlatAwareCoMoments moments_;
  double rf_;
};

}  // namespace tolvex
