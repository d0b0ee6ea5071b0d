// Zero-lag exponential average: the EMA stage runs on 2x - x[L], with the
// lag L = (n - 1) / 2.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/zlema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Zlema final : public CloseDriven<Zlema> {
 public:
  static Result<Zlema, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Zlema(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.warmup(); }

 private:
  explicit Zlema(std::size_t n) : stage_(n) {}
  ZlemaStage stage_;
};

}  // namespace tolvex
