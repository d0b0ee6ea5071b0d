// Crab: an extended CD (2.24-3.618 BC) taking D to 155-165 % of XA.
#pragma once

#include "errors.h"
#include "indicators/patterns/harmonic_pattern.h"
#include "result.h"

namespace tolvex {

class Crab final : public HarmonicPattern<Crab> {
 public:
  static constexpr HarmonicBands kBands = {
      {0.382, 0.618}, {0.382, 0.886}, {2.24, 3.618}, {1.55, 1.65}};

  static Result<Crab, IndicatorError> create() { return Crab(); }

 private:
  Crab() = default;
};

}  // namespace tolvex
