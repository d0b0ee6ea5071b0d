// ZigZag: the swing highs and lows confirmed by a reversal of theta from
// the leg's extreme. A value ("swing", the swing price, with "direction"
// +1 for a high and -1 for a low) exists only on the bar that confirms a
// swing, so the warm-up of 2 is only the earliest such bar.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ZigZag final : public BarDriven<ZigZag, MultiOutputEvaluator> {
 public:
  static Result<ZigZag, IndicatorError> create(double theta) {
    if (!(std::isfinite(theta) && theta > 0 && theta < 1))
      return err(
          IndicatorError::invalid_period("ZigZag threshold must be a finite fraction in (0, 1)"));
    return ZigZag(theta);
  }

  std::optional<double> push(const Candle& bar) {
    if (!swings_.push(bar.high, bar.low)) return std::nullopt;
    const SwingPoint& p = swings_.newest();
    return publish({{"swing", p.price}, {"direction", static_cast<double>(p.kind)}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit ZigZag(double theta) : swings_(theta, 1) {}
  SwingTracker swings_;
};

}  // namespace tolvex
