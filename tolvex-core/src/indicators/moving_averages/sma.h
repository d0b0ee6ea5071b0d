// Simple mean of the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Each close goes straight to the single stage, and warmup reports that stage's period, so the
// stage alone sets when a value appears.
class Sma final : public CloseDriven<Sma> {
 public:
  // The period passes the common window rules before anything is built, so the private constructor
  // only sees accepted periods.
  static Result<Sma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Sma(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Sma(std::size_t n) : stage_(n) {}
  SmaStage stage_;
};

}  // namespace tolvex
