// FibRetracement: the retracement levels of the last swing, from the newest
// swing point B ("level_0") back to the one before it, A ("level_1000").
// Two swing points are needed, so the warm-up of 2 is only nominal: each
// point takes a 5 % reversal to confirm.
#pragma once

#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/fibonacci/retracement_levels.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibRetracement final : public BarDriven<FibRetracement, MultiOutputEvaluator> {
 public:
  static Result<FibRetracement, IndicatorError> create() { return FibRetracement(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    const std::size_t n = swings_.size();
    if (n < 2) return std::nullopt;
    outputs_ = retracement_levels(swings_[n - 2].price, swings_[n - 1].price);
    return outputs_[0].value;
  }
  std::size_t warmup() const override { return 2; }

 private:
  FibRetracement() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
