// Ratio of the close to the close n steps back.
#pragma once

#include <cstddef>

#include "indicators/momentum/lag_oscillator.h"

namespace tolvex {

struct RocrFormula {
  static double of(double x, double old) { return x / old; }
};

class Rocr final : public LagOscillator<Rocr, RocrFormula> {
 private:
  friend class LagOscillator<Rocr, RocrFormula>;
  explicit Rocr(std::size_t n) : LagOscillator(n) {}
};

}  // namespace tolvex
