// Initial balance: the high and low of the first n bars the evaluator sees
// (of the bars so far until then), frozen for its whole life.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/first_bars_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class InitialBalance final : public BarDriven<InitialBalance, MultiOutputEvaluator> {
 public:
  static Result<InitialBalance, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return InitialBalance(n);
  }

  std::optional<double> push(const Candle& bar) {
    range_.push(bar);
    return publish({{"high", range_.high()}, {"low", range_.low()}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit InitialBalance(std::size_t n) : range_(n) {}

  FirstBarsRange range_;
};

}  // namespace tolvex
