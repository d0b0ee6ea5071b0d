// Jurik-style adaptive average with phase and power; the first close is
// its own first value.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The smoothing coefficients are fixed at construction. The state is three smoother values plus
// the last output, started by the first close.
class Jma final : public CloseDriven<Jma> {
 public:
  // The period goes through check_period. Phase may have any finite value because the constructor
  // clamps its effect. Power must be 1 to 4.
  static Result<Jma, IndicatorError> create(std::size_t n, double phase, uint32_t power) {
    TOLVEX_TRY(check_period(n));
    if (!std::isfinite(phase))
      return err(IndicatorError::invalid_period("JMA phase must be a finite value"));
    if (power < 1 || power > 4)
      return err(IndicatorError::invalid_period("JMA power must be in 1..=4"));
    return Jma(n, phase, power);
  }

  std::optional<double> push(double x);
  // 1, because push returns the first close itself as the first value.
  std::size_t warmup() const override { return 1; }

 private:
  Jma(std::size_t n, double phase, uint32_t power);
  // b_ comes from the period, a_ is b_ raised to the power, and r_ is the clamped phase
  // multiplier.
  double a_, b_, r_;
  bool started_ = false;
  // e1_ and e2_ start from these zeros after the first close, while e0_ and jma_ are overwritten
  // by it.
  double e0_ = 0, e1_ = 0, e2_ = 0, jma_ = 0;
};

}  // namespace tolvex
