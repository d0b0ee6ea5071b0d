// Exponential average of the close, seeded with the mean of the first n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Ema final : public CloseDriven<Ema> {
 public:
  static Result<Ema, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Ema(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Ema(std::size_t n) : stage_(n) {}
  EmaStage stage_;
};

}  // namespace tolvex
