// The Fisher transform of the RSI rescaled to -1 .. 1, which stretches
// readings near the extremes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class FisherRsi final : public CloseDriven<FisherRsi> {
 public:
  static Result<FisherRsi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return FisherRsi(n);
  }

  std::optional<double> push(double x) {
    auto r = rsi_.push(x);
    if (!r) return std::nullopt;
    // The clamp keeps the logarithm finite at RSI 0 and 100.
    double y = std::clamp((*r - 50.0) / 50.0, -0.999, 0.999);
    return 0.5 * std::log((1.0 + y) / (1.0 - y));
  }
  std::size_t warmup() const override { return rsi_.period() + 1; }

 private:
  explicit FisherRsi(std::size_t n) : rsi_(n) {}
  RsiStage rsi_;
};

}  // namespace tolvex
