// A probability-of-informed-trading proxy: the absolute gap between buys and
// sells among the last n trades, as a share of n.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Pin final : public TradeDriven<Pin> {
 public:
  static Result<Pin, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Pin(n);
  }

  std::optional<double> push(const TradePrint& t) {
    const uint8_t buy = t.side == TradeSide::Buy ? 1 : 0;
    if (sides_.is_full()) buys_ -= sides_.oldest();
    sides_.push(buy);
    buys_ += buy;
    if (!sides_.is_full()) return std::nullopt;
    // Counts are integers: exact, with nothing to drift.
    const double n = static_cast<double>(sides_.capacity());
    return std::fabs(2.0 * static_cast<double>(buys_) - n) / n;
  }
  std::size_t warmup() const override { return sides_.capacity(); }

 private:
  explicit Pin(std::size_t n) : sides_(n) {}

  // 1 for a buy, 0 for a sell.
  FifoWindow<uint8_t> sides_;
  std::size_t buys_ = 0;
};

}  // namespace tolvex
