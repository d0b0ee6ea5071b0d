// The tick's long and short liquidations with their difference, total and
// imbalance. Outputs, in order: "long", "short", "net" (long - short),
// "total" (long + short), "imbalance" (net / total, 0 when total is 0); the
// value is "long".
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class LiquidationFeatures final : public TickDriven<LiquidationFeatures, MultiOutputEvaluator> {
 public:
  static Result<LiquidationFeatures, IndicatorError> create() { return LiquidationFeatures(); }

  std::optional<double> push(const DerivativesTick& tick) {
    const double l = tick.long_liquidation;
    const double s = tick.short_liquidation;
    const double net = l - s;
    const double total = l + s;
    return publish({{"long", l},
                    {"short", s},
                    {"net", net},
                    {"total", total},
                    {"imbalance", ratio_or_zero(net, total)}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  LiquidationFeatures() = default;
};

}  // namespace tolvex
