// Kyle's lambda: the price impact of order flow, the regression slope of the
// mid change on the signed trade size over the last n trades.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/co_moment_window.h"
#include "indicators/common/equal_run.h"
#include "indicators/common/period_rules.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class KylesLambda final : public MidTradeDriven<KylesLambda> {
 public:
  static Result<KylesLambda, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "kyle's lambda needs window >= 2"));
    return KylesLambda(n);
  }

  // Only the first trade of a step sees the mid move; the others pair their
  // size with a change of 0. 0 when the signed sizes do not vary.
  std::optional<double> push(const TradePrint& t, double mid) {
    if (!has_prev_) {
      prev_mid_ = mid;
      has_prev_ = true;
      return std::nullopt;
    }
    const double y = mid - prev_mid_;
    prev_mid_ = mid;
    const double x = signed_size(t);
    pairs_.push(x, y);
    sizes_.push(x);
    if (!pairs_.is_full()) return std::nullopt;
    // Equal sizes have no variance, but the shifted sums can keep a residue
    // of it that the ratio would blow up: the run decides first.
    if (sizes_.covers(pairs_.capacity())) return 0.0;
    const double var = pairs_.var_u();
    if (var == 0.0) return 0.0;
    return pairs_.covariance() / var;
  }
  std::size_t warmup() const override { return pairs_.capacity() + 1; }

 private:
  explicit KylesLambda(std::size_t n) : pairs_(n) {}

  // u = signed size, v = mid change.
  CoMomentWindow pairs_;
  EqualRun sizes_;
  double prev_mid_ = 0.0;
  bool has_prev_ = false;
};

}  // namespace tolvex
