// Buy volume against sell volume over the last n trades:
// (buys - sells) / (buys + sells).
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/running_window_sum.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TradeImbalance final : public TradeDriven<TradeImbalance> {
 public:
  static Result<TradeImbalance, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TradeImbalance(n);
  }

  // 0 when the window holds no volume.
  std::optional<double> push(const TradePrint& t) {
    const bool buy = t.side == TradeSide::Buy;
    buys_.push(buy ? t.size : 0.0);
    sells_.push(buy ? 0.0 : t.size);
    if (!buys_.is_full()) return std::nullopt;
    const double u = buys_.sum();
    const double v = sells_.sum();
    const double total = u + v;
    if (total <= 0.0) return 0.0;
    return (u - v) / total;
  }
  std::size_t warmup() const override { return buys_.capacity(); }

 private:
  explicit TradeImbalance(std::size_t n) : buys_(n), sells_(n) {}

  RunningWindowSum buys_;
  RunningWindowSum sells_;
};

}  // namespace tolvex
