// Tillson T3: six cascaded exponential stages combined with coefficients
// from the volume factor v.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class T3 final : public CloseDriven<T3> {
 public:
  static Result<T3, IndicatorError> create(std::size_t n, double v) {
    TOLVEX_TRY(check_period(n));
    // The volume factor must be finite and within [0, 1]; NaN fails the isfinite test, so it is
    // rejected too.
    if (!std::isfinite(v) || v < 0 || v > 1)
      return err(
          IndicatorError::invalid_period("T3 volume factor must be a finite value in [0.0, 1.0]"));
    return T3(n, v);
  }

  std::optional<double> push(double x);
  // n closes for the first stage plus n - 1 for each of the five after it; n = 5 gives 25.
  std::size_t warmup() const override { return 6 * stages_[0].period() - 5; }

 private:
  T3(std::size_t n, double v);
  std::array<EmaStage, 6> stages_;
  // Weights of the sixth, fifth, fourth and third stage outputs, set once in the constructor.
  double c1_, c2_, c3_, c4_;
};

}  // namespace tolvex
