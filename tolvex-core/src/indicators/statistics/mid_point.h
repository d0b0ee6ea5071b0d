// Midpoint of the largest and smallest of the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/statistics/window_range.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Keeps the last n closes and reports the middle of their range.
class MidPoint final : public CloseDriven<MidPoint> {
 public:
  static Result<MidPoint, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MidPoint(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    // Scans the full window for its extremes on every push. For {3, 7, 5} the midpoint of 7 and 3
    // is 5.
    WindowRange r = window_range(window_);
    return midpoint(r.hi, r.lo);
  }
  // Warmup is n closes, the point at which the first value appears.
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit MidPoint(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
