// Bollinger bandwidth: the band spread as a fraction of the middle band.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/bollinger_core.h"
#include "result.h"

namespace tolvex {

// Single-valued: it publishes no fields, only the ratio.
class BollingerBandwidth final : public CloseDriven<BollingerBandwidth> {
 public:
  static Result<BollingerBandwidth, IndicatorError> create(std::size_t n, double k) {
    TOLVEX_TRY(check_period_multiplier(n, k));
    return BollingerBandwidth(n, k);
  }

  std::optional<double> push(double close) {
    auto b = core_.push(close);
    if (!b) return std::nullopt;
    // A zero middle would divide by zero, so it gives 0. Otherwise, with upper 12, lower 8 and
    // middle 10, the ratio is 0.4. A negative middle gives a negative ratio.
    if (b->middle == 0) return 0.0;
    return (b->upper - b->lower) / b->middle;
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  BollingerBandwidth(std::size_t n, double k) : core_(n, k) {}

  BollingerCore core_;
};

}  // namespace tolvex
