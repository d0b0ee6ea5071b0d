// Breadth thrust: the n-snapshot exponential average of the advancing share
// A / max(A + D, 1), seeded with the mean of its first n values.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class BreadthThrust final : public SectionDriven<BreadthThrust> {
 public:
  static Result<BreadthThrust, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return BreadthThrust(n);
  }

  std::optional<double> push(const SectionCounts& c) {
    const double a = as_number(c.advancers);
    return ema_.push(a / at_least_one(a + as_number(c.decliners)));
  }
  std::size_t warmup() const override { return ema_.period(); }

 private:
  explicit BreadthThrust(std::size_t n) : ema_(n) {}
  EmaStage ema_;
};

}  // namespace tolvex
