// Bat: a shallow B (38.2-50 % of XA) and D deep at 84-93 % of XA.
#pragma once

#include "errors.h"
#include "indicators/patterns/harmonic_pattern.h"
#include "result.h"

namespace tolvex {

class Bat final : public HarmonicPattern<Bat> {
 public:
  static constexpr HarmonicBands kBands = {
      {0.382, 0.5}, {0.382, 0.886}, {1.618, 2.618}, {0.84, 0.93}};

  static Result<Bat, IndicatorError> create() { return Bat(); }

 private:
  Bat() = default;
};

}  // namespace tolvex
