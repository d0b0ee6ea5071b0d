// The exponential average of the Heikin-Ashi body (smoothed close minus
// smoothed open): positive while the smoothed candles are rising.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HeikinAshiOscillator final : public BarDriven<HeikinAshiOscillator> {
 public:
  static Result<HeikinAshiOscillator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return HeikinAshiOscillator(n);
  }

  std::optional<double> push(const Candle& bar) {
    double close = (((bar.open + bar.high) + bar.low) + bar.close) * 0.25;
    double open = started_ ? midpoint(ha_open_, ha_close_) : midpoint(bar.open, bar.close);
    double body = close - open;
    // A body too wide for a double leaves the smoothed candle where it was.
    if (!std::isfinite(body)) return std::nullopt;
    started_ = true;
    ha_open_ = open;
    ha_close_ = close;
    return ema_.push(body);
  }
  std::size_t warmup() const override { return ema_.period(); }

 private:
  explicit HeikinAshiOscillator(std::size_t n) : ema_(n) {}
  EmaStage ema_;
  bool started_ = false;
  double ha_open_ = 0.0;
  double ha_close_ = 0.0;
};

}  // namespace tolvex
