// AutoFib: the retracement levels of the largest of the recent swings.
// Among the legs between consecutive points of the last six, the one with
// the largest absolute price move is drawn (the later leg on a tie), with
// its newer end as "level_0".
#pragma once

#include <cmath>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/fibonacci/retracement_levels.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class AutoFib final : public BarDriven<AutoFib, MultiOutputEvaluator> {
 public:
  static Result<AutoFib, IndicatorError> create() { return AutoFib(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    const std::size_t n = swings_.size();
    if (n < 2) return std::nullopt;
    std::size_t best = 0;
    double widest = std::fabs(swings_[1].price - swings_[0].price);
    for (std::size_t k = 1; k + 1 < n; ++k) {
      const double move = std::fabs(swings_[k + 1].price - swings_[k].price);
      if (move >= widest) {
        widest = move;
        best = k;
      }
    }
    outputs_ = retracement_levels(swings_[best].price, swings_[best + 1].price);
    return outputs_[0].value;
  }
  std::size_t warmup() const override { return 2; }

 private:
  AutoFib() = default;
  SwingTracker swings_{kSwingReversal, 6};
};

}  // namespace tolvex
