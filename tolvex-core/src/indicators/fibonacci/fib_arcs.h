// FibArcs: arcs centred on the newest swing point B whose radii are the
// 38.2 %, 50 % and 61.8 % retracements of the move from A to B, read at the
// current bar: they start at those retracements on B's bar and close onto
// B once the bar lies as far past B as B lies past A.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibArcs final : public BarDriven<FibArcs, MultiOutputEvaluator> {
 public:
  static Result<FibArcs, IndicatorError> create() { return FibArcs(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 2) return std::nullopt;
    const SwingPoint& a = swings_[0];
    const SwingPoint& b = swings_[1];
    const double t = static_cast<double>(swings_.bars() - 1);
    const double ia = static_cast<double>(a.index);
    const double ib = static_cast<double>(b.index);
    // Swing indices strictly increase, so ib - ia is at least 1.
    const double f = (t - ib) / (ib - ia);
    const double s = std::sqrt(std::max(1.0 - f * f, 0.0));
    const double move = a.price - b.price;
    return publish({{"arc_382", b.price + move * 0.382 * s},
                    {"arc_500", b.price + move * 0.5 * s},
                    {"arc_618", b.price + move * 0.618 * s}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  FibArcs() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
