// The effective spread of a trade measured against the mid h trades later:
// what the liquidity provider kept once the price had moved on.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RealizedSpread final : public MidTradeDriven<RealizedSpread> {
 public:
  static Result<RealizedSpread, IndicatorError> create(std::size_t horizon) {
    TOLVEX_TRY(check_period(horizon));
    return RealizedSpread(horizon);
  }

  // The spread of the trade h trades back, against the current mid; nothing
  // while fewer than h trades came before this one.
  std::optional<double> push(const TradePrint& t, double mid) {
    pending_.push(Pending{trade_sign(t), t.price, mid});
    if (pending_.size() <= horizon_) return std::nullopt;
    const Pending old = pending_.pop_front();
    return 2.0 * old.sign * (old.price - mid) / old.mid * 10000.0;
  }
  std::size_t warmup() const override { return horizon_ + 1; }

 private:
  // horizon + 1 is at most MAX_PERIOD + 1: it cannot wrap.
  explicit RealizedSpread(std::size_t horizon) : pending_(horizon + 1), horizon_(horizon) {}

  struct Pending {
    double sign = 0.0;
    double price = 0.0;
    double mid = 0.0;
  };
  FifoWindow<Pending> pending_;
  std::size_t horizon_;
};

}  // namespace tolvex
