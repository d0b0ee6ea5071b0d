// Twice the signed distance of the step's last trade from the mid, in basis
// points of the mid: what the aggressor paid over the mid, round trip.
#pragma once

#include <cstddef>

#include "indicators/microstructure/trade_walk.h"
#include "result.h"

namespace tolvex {

class EffectiveSpread final : public MidTradeDriven<EffectiveSpread> {
 public:
  static Result<EffectiveSpread, IndicatorError> create() { return EffectiveSpread(); }

  double push(const TradePrint& t, double mid) const {
    return 2.0 * trade_sign(t) * (t.price - mid) / mid * 10000.0;
  }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
