// FibExtension: targets beyond the last swing, measured from the older
// swing point A along the move to the newest point B:
// A + (B - A) * r for r = 1.272, 1.414, 1.618, 2 and 2.618.
#pragma once

#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibExtension final : public BarDriven<FibExtension, MultiOutputEvaluator> {
 public:
  static Result<FibExtension, IndicatorError> create() { return FibExtension(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    const std::size_t n = swings_.size();
    if (n < 2) return std::nullopt;
    const double a = swings_[n - 2].price;
    const double move = swings_[n - 1].price - a;
    return publish({{"level_1272", a + move * 1.272},
                    {"level_1414", a + move * 1.414},
                    {"level_1618", a + move * 1.618},
                    {"level_2000", a + move * 2.0},
                    {"level_2618", a + move * 2.618}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  FibExtension() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
