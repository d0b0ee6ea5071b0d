// Chandelier exit: m average true ranges below the highest high
// ("long_stop") and above the lowest low ("short_stop") of the last n
// bars. First value on bar n.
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

class ChandelierExit final : public BarDriven<ChandelierExit, MultiOutputEvaluator> {
 public:
  static Result<ChandelierExit, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_period(n));
    TOLVEX_TRY(check_multiplier(m));
    return ChandelierExit(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    const double high = highs_.push(bar.high);
    const double low = lows_.push(bar.low);
    if (!atr || !highs_.is_full()) return std::nullopt;
    const double width = m_ * *atr;
    return publish({{"long_stop", high - width}, {"short_stop", low + width}});
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  ChandelierExit(std::size_t n, double m)
      : atr_(n), highs_(n, ExtremeQueue::Kind::Max), lows_(n, ExtremeQueue::Kind::Min), m_(m) {}

  AtrStage atr_;
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  double m_;
};

}  // namespace tolvex
