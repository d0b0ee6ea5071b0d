// True strength index: the double-smoothed one-step move over the
// double-smoothed move magnitude, -1 .. 1 (not scaled by 100).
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

class Tsi final : public CloseDriven<Tsi> {
 public:
  static Result<Tsi, IndicatorError> create(std::size_t r, std::size_t s) {
    TOLVEX_TRY(check_period(r));
    TOLVEX_TRY(check_period(s));
    return Tsi(r, s);
  }

  std::optional<double> push(double x) {
    // The first close only seeds prev_, since a move needs two closes.
    std::optional<double> prev = prev_;
    prev_ = x;
    if (!prev) return std::nullopt;
    double m = x - *prev;
    // The move goes through the long stage, then the short; its magnitude through the matching
    // pair, so both sides are smoothed alike.
    auto num = feed(num_short_, num_long_.push(m));
    auto den = feed(den_short_, den_long_.push(std::fabs(m)));
    if (!num || !den) return std::nullopt;
    // A zero denominator, as when the smoothed magnitude is 0, returns 0.
    if (*den == 0.0) return 0.0;
    return *num / *den;
  }
  // For the typical 25 and 13 this gives 38.
  std::size_t warmup() const override { return num_long_.period() + num_short_.period(); }

 private:
  // Initialisers follow field declaration order.
  Tsi(std::size_t r, std::size_t s) : num_long_(r), num_short_(s), den_long_(r), den_short_(s) {}
  EmaStage num_long_;
  EmaStage num_short_;
  EmaStage den_long_;
  EmaStage den_short_;
  std::optional<double> prev_;
};

}  // namespace tolvex
