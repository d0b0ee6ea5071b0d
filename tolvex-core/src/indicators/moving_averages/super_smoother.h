// Ehlers' two-pole super smoother of the close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/super_smoother_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SuperSmoother final : public CloseDriven<SuperSmoother> {
 public:
  // The period goes through the common window rules before construction, and a failure returns the
  // error with no object.
  static Result<SuperSmoother, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return SuperSmoother(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  // Warm-up is one step whatever n is, unlike the mean-based averages, whose warm-up is their
  // period.
  std::size_t warmup() const override { return 1; }

 private:
  explicit SuperSmoother(std::size_t n) : stage_(n) {}
  SuperSmootherStage stage_;
};

}  // namespace tolvex
