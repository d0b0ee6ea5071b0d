// %B: where the close sits between the Bollinger bands (0 at the lower
// band, 1 at the upper band).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/bollinger_core.h"
#include "result.h"

namespace tolvex {

class PercentB final : public CloseDriven<PercentB> {
 public:
  static Result<PercentB, IndicatorError> create(std::size_t n, double k) {
    TOLVEX_TRY(check_period_multiplier(n, k));
    return PercentB(n, k);
  }

  std::optional<double> push(double close) {
    auto b = core_.push(close);
    if (!b) return std::nullopt;
    if (b->upper == b->lower) return 0.5;
    return (close - b->lower) / (b->upper - b->lower);
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  PercentB(std::size_t n, double k) : core_(n, k) {}

  BollingerCore core_;
};

}  // namespace tolvex
