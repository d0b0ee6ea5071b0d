// Price momentum oscillator: the one-step percent change, smoothed twice by
// exponential smoothers with alpha = 2 / length (not 2 / (length + 1)).
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Pmo final : public CloseDriven<Pmo> {
 public:
  static Result<Pmo, IndicatorError> create(std::size_t a, std::size_t b) {
    TOLVEX_TRY(check_period(a));
    TOLVEX_TRY(check_period(b));
    if (a < 2 || b < 2)
      return err(IndicatorError::invalid_period("PMO smoothing periods must be >= 2"));
    return Pmo(a, b);
  }

  std::optional<double> push(double x);
  // A declared nominal figure: the first value comes after a + b closes.
  std::size_t warmup() const override { return 2; }

 private:
  // Seeded with the mean of the first n inputs like every exponential
  // stage, but smoothing with alpha = 2 / n.
  Pmo(std::size_t a, std::size_t b)
      : first_(a, 2.0 / static_cast<double>(a)), second_(b, 2.0 / static_cast<double>(b)) {}
  EmaStage first_;
  EmaStage second_;
  std::optional<double> prev_;
};

}  // namespace tolvex
