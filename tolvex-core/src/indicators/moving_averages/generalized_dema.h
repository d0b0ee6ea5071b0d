// Generalised double exponential average: E1 * (v + 1) - E2 * v, E2 the
// stage of E1. T3 cascades the same pair of stages.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class GeneralizedDema final : public CloseDriven<GeneralizedDema> {
 public:
  static Result<GeneralizedDema, IndicatorError> create(std::size_t n, double v) {
    TOLVEX_TRY(check_period(n));
    if (!std::isfinite(v) || v < 0 || v > 1)
      return err(
          IndicatorError::invalid_period("GD volume factor must be a finite value in [0.0, 1.0]"));
    return GeneralizedDema(n, v);
  }

  std::optional<double> push(double x) {
    auto e1 = e1_.push(x);
    auto e2 = feed(e2_, e1);
    if (!e2) return std::nullopt;
    return *e1 * (v_ + 1) - *e2 * v_;
  }
  std::size_t warmup() const override { return 2 * e1_.period() - 1; }

 private:
  GeneralizedDema(std::size_t n, double v) : e1_(n), e2_(n), v_(v) {}
  EmaStage e1_, e2_;
  double v_;
};

}  // namespace tolvex
