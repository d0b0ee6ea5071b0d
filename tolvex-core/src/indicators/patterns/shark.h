// Shark: B beyond X (113-161.8 % of XA) and D near X (88.6-113 % of XA).
#pragma once

#include "errors.h"
#include "indicators/patterns/harmonic_pattern.h"
#include "result.h"

namespace tolvex {

class Shark final : public HarmonicPattern<Shark> {
 public:
  static constexpr HarmonicBands kBands = {
      {1.13, 1.618}, {1.618, 2.24}, {0.382, 0.886}, {0.886, 1.13}};

  static Result<Shark, IndicatorError> create() { return Shark(); }

 private:
  Shark() = default;
};

}  // namespace tolvex
