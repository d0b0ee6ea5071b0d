// The close over the reference close (close / reference), 0 when the
// reference is not above 0. A step without a finite reference or with a
// non-finite close gives no value.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/derivatives/tick_formulas.h"
#include "result.h"

namespace tolvex {

class EstimatedLeverageRatio final : public IndicatorEvaluator {
 public:
  static Result<EstimatedLeverageRatio, IndicatorError> create() {
    return EstimatedLeverageRatio();
  }

  std::optional<double> update(const IndicatorInput& in) override {
    if (!in.reference || !std::isfinite(*in.reference) || !std::isfinite(in.candle.close))
      return std::nullopt;
    return push(in.candle.close, *in.reference);
  }
  // Feeds one finite close and its finite reference.
  std::optional<double> push(double close, double reference) {
    return ratio_or_zero(close, reference);
  }
  std::size_t warmup() const override { return 1; }

 private:
  EstimatedLeverageRatio() = default;
};

}  // namespace tolvex
