// Rate of change over n steps as a fraction.
#pragma once

#include <cstddef>

#include "indicators/momentum/lag_oscillator.h"

namespace tolvex {

struct RocpFormula {
  static double of(double x, double old) { return (x - old) / old; }
};

class Rocp final : public LagOscillator<Rocp, RocpFormula> {
 private:
  friend class LagOscillator<Rocp, RocpFormula>;
  explicit Rocp(std::size_t n) : LagOscillator(n) {}
};

}  // namespace tolvex
