// Gartley: B retraces 55-70 % of XA and D completes 74-84 % of it.
#pragma once

#include "errors.h"
#include "indicators/patterns/harmonic_pattern.h"
#include "result.h"

namespace tolvex {

class Gartley final : public HarmonicPattern<Gartley> {
 public:
  static constexpr HarmonicBands kBands = {
      {0.55, 0.7}, {0.382, 0.886}, {1.13, 1.618}, {0.74, 0.84}};

  static Result<Gartley, IndicatorError> create() { return Gartley(); }

 private:
  Gartley() = default;
};

}  // namespace tolvex
