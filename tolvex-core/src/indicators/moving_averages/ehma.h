// Exponential Hull average: the Hull construction with EMA stages.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/moving_averages/hull_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Push and warmup both forward to a HullChain of EMA stages, so the chain alone decides the stage
// lengths and when the first value appears.
class Ehma final : public CloseDriven<Ehma> {
 public:
  // The constructor is private, so create is the only way to build one, and every instance has
  // passed check_period.
  static Result<Ehma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Ehma(n);
  }

  std::optional<double> push(double x) { return chain_.push(x); }
  std::size_t warmup() const override { return chain_.warmup(); }

 private:
  explicit Ehma(std::size_t n) : chain_(n) {}
  HullChain<EmaStage> chain_;
};

}  // namespace tolvex
