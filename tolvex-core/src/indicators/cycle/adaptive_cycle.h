// Half the Hilbert-transform dominant cycle, rounded to whole bars in
// [3, 25]: a lookback for studies that adapt to the cycle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class AdaptiveCycle final : public CloseDriven<AdaptiveCycle> {
 public:
  static Result<AdaptiveCycle, IndicatorError> create() { return AdaptiveCycle(); }

  std::optional<double> push(double x) {
    core_.push(x);
    if (core_.count() < 50) return std::nullopt;
    return std::clamp(std::round(core_.smooth_period() * 0.5), 3.0, 25.0);
  }
  std::size_t warmup() const override { return 50; }

 private:
  AdaptiveCycle() = default;
  HilbertCore core_;
};

}  // namespace tolvex
