// Rate of change in percent over n steps.
#pragma once

#include <cstddef>

#include "indicators/momentum/lag_oscillator.h"

namespace tolvex {

struct RocFormula {
  static double of(double x, double old) { return (x - old) / old * 100.0; }
};

class Roc final : public LagOscillator<Roc, RocFormula> {
 private:
  friend class LagOscillator<Roc, RocFormula>;
  explicit Roc(std::size_t n) : LagOscillator(n) {}
};

}  // namespace tolvex
