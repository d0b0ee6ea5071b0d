// Upper shadow minus lower shadow as a fraction of the range: positive when
// the upper wick is the longer; 0 for a bar without range.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/candlesticks/bar_geometry.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class WickRatio final : public BarDriven<WickRatio> {
 public:
  static Result<WickRatio, IndicatorError> create() { return WickRatio(); }

  std::optional<double> push(const Candle& bar) {
    const candles::Bar b = candles::Bar::of(bar);
    const double r = b.range();
    if (r == 0) return 0.0;
    return (b.upper() - b.lower()) / r;
  }
  std::size_t warmup() const override { return 1; }

 private:
  WickRatio() = default;
};

}  // namespace tolvex
