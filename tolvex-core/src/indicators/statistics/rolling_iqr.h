// Interquartile range of the last n closes: quantile 0.75 minus quantile 0.25.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/order_statistics.h"
#include "indicators/common/sorted_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Holds the closes in a SortedWindow; both quartiles are read from its sorted() view.
class RollingIqr final : public CloseDriven<RollingIqr> {
 public:
  static Result<RollingIqr, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return RollingIqr(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    // Nothing is returned until n closes are in the window.
    if (!window_.is_full()) return std::nullopt;
    // The upper quartile minus the lower, both from one window state.
    return interpolated_quantile(window_.sorted(), 0.75) -
           interpolated_quantile(window_.sorted(), 0.25);
  }
  // Warmup is the window's size n.
  std::size_t warmup() const override { return window_.window(); }

 private:
  explicit RollingIqr(std::size_t n) : window_(n) {}
  SortedWindow window_;
};

}  // namespace tolvex
