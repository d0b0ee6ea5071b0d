// GoldenPocket: the zone between the 61.8 % and 65 % retracements of the
// last swing (from the older point A to the newest point B), with its
// midpoint.
#pragma once

#include <algorithm>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "indicators/fibonacci/retracement_levels.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class GoldenPocket final : public BarDriven<GoldenPocket, MultiOutputEvaluator> {
 public:
  static Result<GoldenPocket, IndicatorError> create() { return GoldenPocket(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 2) return std::nullopt;
    const double a = swings_[0].price;
    const double b = swings_[1].price;
    const double c = retracement(a, b, 0.618);
    const double d = retracement(a, b, 0.65);
    const double low = std::min(c, d);
    const double high = std::max(c, d);
    return publish({{"low", low}, {"mid", midpoint(low, high)}, {"high", high}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  GoldenPocket() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
