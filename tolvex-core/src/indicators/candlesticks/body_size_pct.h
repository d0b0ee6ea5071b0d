// The body's share of the bar's range, a fraction in [0, 1]; 0 for a bar
// without range.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/candlesticks/bar_geometry.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class BodySizePct final : public BarDriven<BodySizePct> {
 public:
  static Result<BodySizePct, IndicatorError> create() { return BodySizePct(); }

  std::optional<double> push(const Candle& bar) {
    const candles::Bar b = candles::Bar::of(bar);
    const double r = b.range();
    if (r == 0) return 0.0;
    return b.body() / r;
  }
  std::size_t warmup() const override { return 1; }

 private:
  BodySizePct() = default;
};

}  // namespace tolvex
