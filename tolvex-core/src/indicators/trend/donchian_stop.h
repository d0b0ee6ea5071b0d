// Donchian stops: the lowest low ("stop_long") and the highest high
// ("stop_short") of the last n bars. First value on bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DonchianStop final : public BarDriven<DonchianStop, MultiOutputEvaluator> {
 public:
  static Result<DonchianStop, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return DonchianStop(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double high = highs_.push(bar.high);
    const double low = lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    return publish({{"stop_long", low}, {"stop_short", high}});
  }
  std::size_t warmup() const override { return n_; }

 private:
  explicit DonchianStop(std::size_t n)
      : highs_(n, ExtremeQueue::Kind::Max), lows_(n, ExtremeQueue::Kind::Min), n_(n) {}

  ExtremeQueue highs_;
  ExtremeQueue lows_;
  std::size_t n_;
};

}  // namespace tolvex
