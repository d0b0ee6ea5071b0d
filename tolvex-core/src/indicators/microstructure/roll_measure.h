// Roll's implied spread: 2 sqrt(-c), where c is the first-order
// autocovariance of the last n trade-price changes (bid-ask bounce makes it
// negative); 0 when c is not negative.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RollMeasure final : public TradeDriven<RollMeasure> {
 public:
  static Result<RollMeasure, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 3, "Roll measure needs period >= 3"));
    return RollMeasure(n);
  }

  // Linear in n once the window is full: the pairs are centred on the
  // window's exact mean, which moves with every trade.
  std::optional<double> push(const TradePrint& t);
  std::size_t warmup() const override { return changes_.capacity() + 1; }

 private:
  explicit RollMeasure(std::size_t n) : changes_(n) {}

  FifoWindow<double> changes_;
  double prev_ = 0.0;
  bool has_prev_ = false;
};

}  // namespace tolvex
