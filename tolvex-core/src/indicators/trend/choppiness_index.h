// Choppiness index: the sum of the last n true ranges against the range of
// those bars, on a log scale from 0 (one straight move) to 100 (all chop).
// First value on bar n.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/true_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ChoppinessIndex final : public BarDriven<ChoppinessIndex> {
 public:
  static Result<ChoppinessIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "choppiness index needs period >= 2"));
    return ChoppinessIndex(n);
  }

  std::optional<double> push(const Candle& bar) {
    trs_.push(tr_.push(bar));
    const double high = highs_.push(bar.high);
    const double low = lows_.push(bar.low);
    if (!trs_.is_full()) return std::nullopt;
    const double range = high - low;
    if (range == 0) return 100.0;
    return 100.0 * std::log10(trs_.sum() / range) / log_n_;
  }
  std::size_t warmup() const override { return trs_.capacity(); }

 private:
  explicit ChoppinessIndex(std::size_t n)
      : trs_(n),
        highs_(n, ExtremeQueue::Kind::Max),
        lows_(n, ExtremeQueue::Kind::Min),
        log_n_(std::log10(static_cast<double>(n))) {}

  TrueRangeStage tr_;
  SumWindow trs_;
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  double log_n_;
};

}  // namespace tolvex
