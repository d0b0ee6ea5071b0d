// FibFan: three lines from the older swing point A that cross the newest
// point B's bar at the 38.2 %, 50 % and 61.8 % retracements of the move
// from A to B, extended to the current bar.
#pragma once

#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibFan final : public BarDriven<FibFan, MultiOutputEvaluator> {
 public:
  static Result<FibFan, IndicatorError> create() { return FibFan(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 2) return std::nullopt;
    const SwingPoint& a = swings_[0];
    const SwingPoint& b = swings_[1];
    const double t = static_cast<double>(swings_.bars() - 1);
    const double ia = static_cast<double>(a.index);
    const double ib = static_cast<double>(b.index);
    // Swing indices strictly increase, so ib - ia is at least 1.
    const double f = (t - ia) / (ib - ia);
    const double move = b.price - a.price;
    // The 38.2 % retracement lies 61.8 % of the way from A to B.
    return publish({{"fan_382", a.price + move * 0.618 * f},
                    {"fan_500", a.price + move * 0.5 * f},
                    {"fan_618", a.price + move * 0.382 * f}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  FibFan() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
