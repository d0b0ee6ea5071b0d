// FibChannel: a base line through the first and third of the last three
// swing points, extended to the current bar, and parallels offset by 0.618,
// 1 and 1.618 times the distance of the middle point from that line.
#pragma once

#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibChannel final : public BarDriven<FibChannel, MultiOutputEvaluator> {
 public:
  static Result<FibChannel, IndicatorError> create() { return FibChannel(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 3) return std::nullopt;
    const SwingPoint& p0 = swings_[0];
    const SwingPoint& p1 = swings_[1];
    const SwingPoint& p2 = swings_[2];
    const double t = static_cast<double>(swings_.bars() - 1);
    const double i0 = static_cast<double>(p0.index);
    const double i1 = static_cast<double>(p1.index);
    const double i2 = static_cast<double>(p2.index);
    // Swing indices strictly increase, so i2 - i0 is at least 2.
    const double slope = (p2.price - p0.price) / (i2 - i0);
    const double base = p0.price + slope * (t - i0);
    const double offset = p1.price - (p0.price + slope * (i1 - i0));
    return publish({{"base", base},
                    {"level_618", base + 0.618 * offset},
                    {"level_1000", base + offset},
                    {"level_1618", base + 1.618 * offset}});
  }
  std::size_t warmup() const override { return 3; }

 private:
  FibChannel() = default;
  SwingTracker swings_{kSwingReversal, 3};
};

}  // namespace tolvex
