// Double exponential average: (E1 * 2) - E2, E2 the stage of E1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// E1 and E2 are two EmaStages of the same period, and E2 sees only what E1 produces.
class Dema final : public CloseDriven<Dema> {
 public:
  static Result<Dema, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Dema(n);
  }

  // E1's result is passed to the second stage through feed, and a value is returned only once that
  // second stage yields one.
  std::optional<double> push(double x) {
    auto e1 = e1_.push(x);
    auto e2 = feed(e2_, e1);
    if (!e2) return std::nullopt;
    return *e1 * 2 - *e2;
  }
  // E2's first input is E1's n-th output, so for n = 14 the first value arrives on close 2 * 14 -
  // 1 = 27.
  std::size_t warmup() const override { return 2 * e1_.period() - 1; }

 private:
  explicit Dema(std::size_t n) : e1_(n), e2_(n) {}
  EmaStage e1_, e2_;
};

}  // namespace tolvex
