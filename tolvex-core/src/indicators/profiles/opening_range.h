// Opening range: the high and low of the first n bars the evaluator sees
// (of the bars so far until then), frozen for its whole life, and the
// current close's distance from the range's midpoint.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/first_bars_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OpeningRange final : public BarDriven<OpeningRange, MultiOutputEvaluator> {
 public:
  static Result<OpeningRange, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return OpeningRange(n);
  }

  std::optional<double> push(const Candle& bar) {
    range_.push(bar);
    const double high = range_.high();
    const double low = range_.low();
    return publish(
        {{"high", high}, {"low", low}, {"breakout_distance", bar.close - midpoint(low, high)}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit OpeningRange(std::size_t n) : range_(n) {}

  FirstBarsRange range_;
};

}  // namespace tolvex
