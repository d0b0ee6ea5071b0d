// The sine of the Hilbert-transform dominant-cycle phase of the close.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class SineWave final : public CloseDriven<SineWave> {
 public:
  static Result<SineWave, IndicatorError> create() { return SineWave(); }

  std::optional<double> push(double x) {
    // The phase is fed on every input, warm-up included, so its state is current once values
    // start.
    phase_.push(x);
    // This 50 must stay equal to the one warmup() reports.
    if (phase_.core().count() < 50) return std::nullopt;
    return std::sin(phase_.phase() * 0.017453292519943295);
  }
  std::size_t warmup() const override { return 50; }

 private:
  SineWave() = default;
  HilbertPhase phase_;
};

}  // namespace tolvex
