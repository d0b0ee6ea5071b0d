// TD Risk Level: below the lowest low of the latest run of r or more closes
// under the close a bars earlier, by that bar's true range (the buy risk);
// above the highest high of such a run of higher closes by its true range
// (the sell risk). Value: the buy risk, NaN while only the sell risk
// exists; outputs "buy_risk" and "sell_risk", each NaN until it exists. No
// value before the first level.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/demark/close_run_counter.h"
#include "indicators/demark/lookback_rules.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdRiskLevel final : public BarDriven<TdRiskLevel, MultiOutputEvaluator> {
 public:
  static Result<TdRiskLevel, IndicatorError> create(std::size_t a, std::size_t r) {
    TOLVEX_TRY(check_counts({a, r}));
    TOLVEX_TRY(check_storable(a));
    return TdRiskLevel(a, r);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return a_ + 1; }

 private:
  // The extreme bar of a run and its true range.
  struct Extreme {
    double price = 0;
    double range = 0;
  };

  TdRiskLevel(std::size_t a, std::size_t r) : runs_(a, r, a), a_(a) {}

  CloseRunCounter<double> runs_;
  std::size_t a_;
  std::optional<double> prev_close_;
  Extreme run_low_;
  Extreme run_high_;
  std::optional<double> buy_risk_;
  std::optional<double> sell_risk_;
};

}  // namespace tolvex
