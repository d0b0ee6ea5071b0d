// Triple exponential average: (E1 * 3 - E2 * 3) + E3 over cascaded stages.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Tema final : public CloseDriven<Tema> {
 public:
  static Result<Tema, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Tema(n);
  }

  std::optional<double> push(double x) {
    auto e1 = e1_.push(x);
    // Only e3 is tested below, so reading e1 and e2 relies on e3 having a value only when the
    // stages above it also produced one.
    auto e2 = feed(e2_, e1);
    auto e3 = feed(e3_, e2);
    if (!e3) return std::nullopt;
    return (*e1 * 3 - *e2 * 3) + *e3;
  }
  // n closes for the first stage and n - 1 more for each of the two after it; n = 10 gives 28.
  std::size_t warmup() const override { return 3 * e1_.period() - 2; }

 private:
  explicit Tema(std::size_t n) : e1_(n), e2_(n), e3_(n) {}
  EmaStage e1_, e2_, e3_;
};

}  // namespace tolvex
