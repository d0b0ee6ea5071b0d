// Profit factor times tail ratio of the last n returns; 0 without a loss or
// when the 5% quantile is 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/sorted_window.h"
#include "indicators/risk/gain_loss.h"
#include "indicators/risk/tail_quantiles.h"
#include "result.h"

namespace tolvex {

class CommonSenseRatio final : public CloseDriven<CommonSenseRatio> {
 public:
  static Result<CommonSenseRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "common sense ratio needs period >= 2"));
    return CommonSenseRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    const GainLoss g = gain_loss(window_.arrival());
    const TailQuantiles t = tail_quantiles(window_.sorted());
    if (!(g.losses > 0) || t.q05 == 0) return 0.0;
    // No gain: a profit factor of 0, whose product with a negative tail
    // ratio would be -0.
    if (g.gains == 0) return 0.0;
    return (g.gains / g.losses) * t.ratio();
  }
  std::size_t warmup() const override { return window_.window(); }

 private:
  explicit CommonSenseRatio(std::size_t n) : window_(n) {}
  SortedWindow window_;
};

}  // namespace tolvex
