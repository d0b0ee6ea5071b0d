// The signed size of the step's last trade: positive for a buy, negative
// for a sell.
#pragma once

#include <cstddef>

#include "indicators/microstructure/trade_walk.h"
#include "result.h"

namespace tolvex {

class SignedVolume final : public TradeDriven<SignedVolume> {
 public:
  static Result<SignedVolume, IndicatorError> create() { return SignedVolume(); }

  double push(const TradePrint& t) const { return signed_size(t); }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
