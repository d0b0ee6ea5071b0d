// The largest fall from a running peak within the last n levels, as a
// fraction of the peak; 0 when the window never fell.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MaxDrawdown final : public CloseDriven<MaxDrawdown> {
 public:
  static Result<MaxDrawdown, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MaxDrawdown(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    return level_drawdowns(window_).max;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit MaxDrawdown(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
