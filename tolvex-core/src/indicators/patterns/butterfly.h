// Butterfly: B at 74-84 % of XA and D beyond X, at 127-161.8 % of XA.
#pragma once

#include "errors.h"
#include "indicators/patterns/harmonic_pattern.h"
#include "result.h"

namespace tolvex {

class Butterfly final : public HarmonicPattern<Butterfly> {
 public:
  static constexpr HarmonicBands kBands = {
      {0.74, 0.84}, {0.382, 0.886}, {1.618, 2.618}, {1.27, 1.618}};

  static Result<Butterfly, IndicatorError> create() { return Butterfly(); }

 private:
  Butterfly() = default;
};

}  // namespace tolvex
