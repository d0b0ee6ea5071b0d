// Chande-Kroll stop: first stops x average true ranges inside the p-bar
// highest high and lowest low, then "stop_long" the lowest of the last q
// low-side stops and "stop_short" the highest of the last q high-side
// stops. First value on bar p + q - 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "indicators/common/multiplier_check.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ChandeKrollStop final : public BarDriven<ChandeKrollStop, MultiOutputEvaluator> {
 public:
  static Result<ChandeKrollStop, IndicatorError> create(std::size_t p, double x, std::size_t q) {
    TOLVEX_TRY(check_multiplier(x));
    TOLVEX_TRY(check_period(q));
    TOLVEX_TRY(check_period(p));
    return ChandeKrollStop(p, x, q);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    const double high = highs_.push(bar.high);
    const double low = lows_.push(bar.low);
    if (!atr || !highs_.is_full()) return std::nullopt;
    const double width = x_ * *atr;
    const double short_side = high_stops_.push(high - width);
    const double long_side = low_stops_.push(low + width);
    if (!high_stops_.is_full()) return std::nullopt;
    return publish({{"stop_long", long_side}, {"stop_short", short_side}});
  }
  std::size_t warmup() const override { return atr_.period() + q_ - 1; }

 private:
  ChandeKrollStop(std::size_t p, double x, std::size_t q)
      : atr_(p),
        highs_(p, ExtremeQueue::Kind::Max),
        lows_(p, ExtremeQueue::Kind::Min),
        high_stops_(q, ExtremeQueue::Kind::Max),
        low_stops_(q, ExtremeQueue::Kind::Min),
        x_(x),
        q_(q) {}

  AtrStage atr_;
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  ExtremeQueue high_stops_;
  ExtremeQueue low_stops_;
  double x_;
  std::size_t q_;
};

}  // namespace tolvex
