// The Hilbert-transform dominant-cycle phase of the close, in degrees.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class HtDcPhase final : public CloseDriven<HtDcPhase> {
 public:
  static Result<HtDcPhase, IndicatorError> create() { return HtDcPhase(); }

  std::optional<double> push(double x) {
    // The push result is not used; the count gate alone decides output, and the value is the phase
    // from the latest update.
    phase_.push(x);
    if (phase_.core().count() < 50) return std::nullopt;
    return phase_.phase();
  }
  std::size_t warmup() const override { return 50; }

 private:
  HtDcPhase() = default;
  HilbertPhase phase_;
};

}  // namespace tolvex
