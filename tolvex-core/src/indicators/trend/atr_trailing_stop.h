// ATR trailing stop: a stop m average true ranges from the close that only
// moves with the trade while the close stays on its side, and jumps to the
// other side when the close crosses it. First value on bar n.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AtrTrailingStop final : public BarDriven<AtrTrailingStop> {
 public:
  // Any finite multiplier: at or below 0 the stop sits on or beyond the
  // close, an odd but well-defined stop that stays the user's choice.
  static Result<AtrTrailingStop, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_period(n));
    return AtrTrailingStop(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    const double loss = m_ * *atr;
    const double c = bar.close;
    if (!started_) [[unlikely]] {
      started_ = true;
      stop_ = c - loss;
    } else if (c > stop_ && prev_close_ > stop_) {
      stop_ = std::max(stop_, c - loss);
    } else if (c < stop_ && prev_close_ < stop_) {
      stop_ = std::min(stop_, c + loss);
    } else {
      stop_ = c > stop_ ? c - loss : c + loss;
    }
    prev_close_ = c;
    return stop_;
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  AtrTrailingStop(std::size_t n, double m) : atr_(n), m_(m) {}

  AtrStage atr_;
  double m_;
  bool started_ = false;
  double stop_ = 0;
  double prev_close_ = 0;
};

}  // namespace tolvex
