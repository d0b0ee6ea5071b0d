// Trade volume index: volume accumulated with the sign of the last price
// move larger than the minimum tick. The first bar only records its close;
// the direction starts at 0, so nothing is added until the first such move.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/volume/running_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TradeVolumeIndex final : public BarDriven<TradeVolumeIndex> {
 public:
  static Result<TradeVolumeIndex, IndicatorError> create(double min_tick) {
    if (!std::isfinite(min_tick) || min_tick < 0)
      return err(IndicatorError::invalid_parameter(
          "trade volume index min_tick must be finite and non-negative"));
    return TradeVolumeIndex(min_tick);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    const double delta = bar.close - prev_close_;
    double direction = direction_;
    if (delta > tick_) direction = 1.0;
    if (delta < -tick_) direction = -1.0;
    const std::optional<double> v = line_.add(bar.volume * direction);
    if (!v) return std::nullopt;
    direction_ = direction;
    prev_close_ = bar.close;
    return v;
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit TradeVolumeIndex(double tick) : tick_(tick) {}
  double tick_;
  RunningLine line_;
  double direction_ = 0.0;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
