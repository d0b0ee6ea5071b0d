// Running total of signed trade sizes since the first trade: buys add, sells
// subtract.
#pragma once

#include <cstddef>

#include "indicators/microstructure/trade_walk.h"
#include "result.h"

namespace tolvex {

class CumulativeVolumeDelta final : public TradeDriven<CumulativeVolumeDelta> {
 public:
  static Result<CumulativeVolumeDelta, IndicatorError> create() { return CumulativeVolumeDelta(); }

  double push(const TradePrint& t) {
    total_ += signed_size(t);
    return total_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  double total_ = 0.0;
};

}  // namespace tolvex
