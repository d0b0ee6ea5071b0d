// Balance of power: the bar's body as a share of its range, -1 .. 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class BalanceOfPower final : public BarDriven<BalanceOfPower> {
 public:
  static Result<BalanceOfPower, IndicatorError> create() { return BalanceOfPower(); }

  std::optional<double> push(const Candle& bar) {
    if (bar.high == bar.low) return 0.0;
    return (bar.close - bar.open) / (bar.high - bar.low);
  }
  std::size_t warmup() const override { return 1; }

 private:
  BalanceOfPower() = default;
};

}  // namespace tolvex
