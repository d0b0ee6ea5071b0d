// Percent change of the triple-smoothed exponential average of the close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Trix final : public CloseDriven<Trix> {
 public:
  static Result<Trix, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Trix(n);
  }

  std::optional<double> push(double x) {
    // The triple average only exists once all three stages have produced.
    auto e3 = feed(e3_, feed(e2_, e1_.push(x)));
    if (!e3) return std::nullopt;
    // prev_ is read before being replaced, so the first triple average only seeds it.
    std::optional<double> prev = prev_;
    prev_ = *e3;
    if (!prev) return std::nullopt;
    // A previous average of 0 returns 0 instead of dividing by it.
    if (*prev == 0.0) return 0.0;
    return (*e3 - *prev) * 100.0 / *prev;
  }
  // For the typical 15, 3 * 15 - 1 = 44.
  std::size_t warmup() const override { return 3 * e1_.period() - 1; }

 private:
  explicit Trix(std::size_t n) : e1_(n), e2_(n), e3_(n) {}
  EmaStage e1_;
  EmaStage e2_;
  EmaStage e3_;
  std::optional<double> prev_;
};

}  // namespace tolvex
