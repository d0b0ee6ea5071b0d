// Chande's variable index dynamic average: an exponential average whose
// speed scales with the absolute Chande momentum of the last m steps.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/chande_momentum.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Vidya final : public CloseDriven<Vidya> {
 public:
  static Result<Vidya, IndicatorError> create(std::size_t n, std::size_t m) {
    if (n == 0 || m == 0) return err(IndicatorError::period_zero());
    // Only the momentum window is storage; the smoothing length is a rate.
    TOLVEX_TRY(check_period(m));
    return Vidya(n, m);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return cmo_.period() + 1; }

 private:
  Vidya(std::size_t n, std::size_t m) : alpha_(2.0 / (static_cast<double>(n) + 1)), cmo_(m) {}
  double alpha_;
  ChandeMomentum cmo_;
  std::optional<double> value_;
};

}  // namespace tolvex
