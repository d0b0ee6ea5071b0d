// Wilder's smoothed average: seeded with the mean of the first n closes,
// then (x + smma * (n - 1)) / n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/smma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Smma final : public CloseDriven<Smma> {
 public:
  static Result<Smma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Smma(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Smma(std::size_t n) : stage_(n) {}
  SmmaStage stage_;
};

}  // namespace tolvex
