// The Heikin-Ashi bar of EMA-smoothed prices: each of open, high, low and
// close runs through its own EMA of length n, and the Heikin-Ashi
// recursion starts on the bar where the four averages first have values.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/candlesticks/heikin_ashi_step.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SmoothedHeikinAshi final : public BarDriven<SmoothedHeikinAshi, MultiOutputEvaluator> {
 public:
  static Result<SmoothedHeikinAshi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return SmoothedHeikinAshi(n);
  }

  std::optional<double> push(const Candle& bar) {
    // The four stages take every bar, so they are seeded on the same one.
    const std::optional<double> open = open_.push(bar.open);
    const std::optional<double> high = high_.push(bar.high);
    const std::optional<double> low = low_.push(bar.low);
    const std::optional<double> close = close_.push(bar.close);
    if (!open || !high || !low || !close) return std::nullopt;
    const HeikinAshiBar ha = step_.push(*open, *high, *low, *close);
    return publish({{"open", ha.open}, {"high", ha.high}, {"low", ha.low}, {"close", ha.close}});
  }
  std::size_t warmup() const override { return open_.period(); }

 private:
  explicit SmoothedHeikinAshi(std::size_t n) : open_(n), high_(n), low_(n), close_(n) {}
  EmaStage open_;
  EmaStage high_;
  EmaStage low_;
  EmaStage close_;
  HeikinAshiStep step_;
};

}  // namespace tolvex
