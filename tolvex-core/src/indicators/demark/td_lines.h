// TD Lines: the resistance line is the highest high of the latest run of r
// or more closes below the close a bars earlier, the support line the
// lowest low of the latest run of r or more closes above it. Value: the
// resistance line, NaN while only the support line exists; outputs
// "resistance" and "support", each NaN until its line exists. No value
// before the first line.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/demark/close_run_counter.h"
#include "indicators/demark/lookback_rules.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdLines final : public BarDriven<TdLines, MultiOutputEvaluator> {
 public:
  static Result<TdLines, IndicatorError> create(std::size_t a, std::size_t r) {
    TOLVEX_TRY(check_counts({a, r}));
    TOLVEX_TRY(check_storable(a));
    return TdLines(a, r);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return a_ + 1; }

 private:
  static constexpr double kInf = std::numeric_limits<double>::infinity();

  TdLines(std::size_t a, std::size_t r) : runs_(a, r, a), a_(a) {}

  CloseRunCounter<double> runs_;
  std::size_t a_;
  double run_high_ = -kInf;
  double run_low_ = kInf;
  std::optional<double> resistance_;
  std::optional<double> support_;
};

}  // namespace tolvex
