// Momentum: the close minus the close n steps back.
#pragma once

#include <cstddef>

#include "indicators/momentum/lag_oscillator.h"

namespace tolvex {

struct MomFormula {
  static double of(double x, double old) { return x - old; }
};

class Mom final : public LagOscillator<Mom, MomFormula> {
 private:
  friend class LagOscillator<Mom, MomFormula>;
  explicit Mom(std::size_t n) : LagOscillator(n) {}
};

}  // namespace tolvex
