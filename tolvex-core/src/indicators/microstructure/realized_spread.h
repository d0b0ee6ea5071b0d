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
  // while fewer than h trades came before this one. That trade leaves as
  // this one arrives, so the window holds h trades, never h + 1.
  std::optional<double> push(const TradePrint& t, double mid) {
    std::optional<double> realized;
    if (pending_.is_full()) {
      const Pending old = pending_.pop_front();
      realized = 2.0 * old.sign * (old.price - mid) / old.mid * 10000.0;
    }
    pending_.push(Pending{trade_sign(t), t.price, mid});
    return realized;
  }
  std::size_t warmup() const override { return pending_.capacity() + 1; }

 private:
  explicit RealizedSpread(std::size_t horizon) : pending_(horizon) {}

  struct Pending {
    double sign = 0.0;
    double price = 0.0;
    double mid = 0.0;
  };
  FifoWindow<Pending> pending_;
};

}  // namespace tolvex
