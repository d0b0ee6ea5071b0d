// Ehlers' stochastic: where the roofing-filtered close sits in the range of
// its last n values, scaled to [-1, 1] and averaged with the previous
// reading.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/cycle/roofing_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class EhlersStochastic final : public CloseDriven<EhlersStochastic> {
 public:
  static Result<EhlersStochastic, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return EhlersStochastic(n);
  }

  std::optional<double> push(double x) {
    const std::optional<double> filt = roof_.push(x);
    // A non-finite roofed value is dropped before the extreme queues, so highs_ and lows_ only
    // ever hold finite filtered values.
    if (!filt) return std::nullopt;
    const double hi = highs_.push(*filt);
    const double lo = lows_.push(*filt);
    // Both queues get the same pushes and the same length, so they fill together and checking one
    // is enough.
    if (!highs_.is_full()) return std::nullopt;
    // fma maps the position r in [0, 1] to 2r - 1; a value three quarters of the way up the range
    // gives 0.5, and a range of zero width gives 0.
    const double s = hi - lo > 0 ? std::fma((*filt - lo) / (hi - lo), 2, -1) : 0.0;
    // The average uses the previous raw reading s, not the previous output; the first full bar
    // returns s unaveraged.
    const double out = has_prev_ ? midpoint(s, prev_) : s;
    prev_ = s;
    has_prev_ = true;
    return out;
  }
  std::size_t warmup() const override { return n_; }

 private:
  explicit EhlersStochastic(std::size_t n)
      : roof_(kRoofing48Alpha, roofing_smoother10()),
        highs_(n, ExtremeQueue::Kind::Max),
        lows_(n, ExtremeQueue::Kind::Min),
        n_(n) {}
  RoofingStage roof_;
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  std::size_t n_;
  bool has_prev_ = false;
  double prev_ = 0;
};

}  // namespace tolvex
