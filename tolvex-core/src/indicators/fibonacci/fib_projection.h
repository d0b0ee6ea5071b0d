// FibProjection: the move between the two older of the last three swing
// points (d = P1 - P0), projected from the newest point P2 at 0.618, 1,
// 1.618 and 2.618 times its size.
#pragma once

#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibProjection final : public BarDriven<FibProjection, MultiOutputEvaluator> {
 public:
  static Result<FibProjection, IndicatorError> create() { return FibProjection(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 3) return std::nullopt;
    const double d = swings_[1].price - swings_[0].price;
    const double p2 = swings_[2].price;
    return publish({{"level_618", p2 + 0.618 * d},
                    {"level_1000", p2 + d},
                    {"level_1618", p2 + 1.618 * d},
                    {"level_2618", p2 + 2.618 * d}});
  }
  std::size_t warmup() const override { return 3; }

 private:
  FibProjection() = default;
  SwingTracker swings_{kSwingReversal, 3};
};

}  // namespace tolvex
