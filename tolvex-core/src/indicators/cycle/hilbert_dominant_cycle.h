// The Hilbert-transform dominant cycle period of the close, in bars.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class HilbertDominantCycle final : public CloseDriven<HilbertDominantCycle> {
 public:
  static Result<HilbertDominantCycle, IndicatorError> create() { return HilbertDominantCycle(); }

  std::optional<double> push(double x) {
    core_.push(x);
    // The period updates from the 22nd close, but values are given only from the 50th, matching
    // warmup.
    if (core_.count() < 50) return std::nullopt;
    return core_.smooth_period();
  }
  std::size_t warmup() const override { return 50; }

 private:
  HilbertDominantCycle() = default;
  HilbertCore core_;
};

}  // namespace tolvex
