// Standard error of the least-squares line through the last n closes:
// sqrt(RSS / (n - 2)), refitted from the window on every bar.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/least_squares.h"
#include "indicators/common/period_rules.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class StandardError final : public CloseDriven<StandardError> {
 public:
  static Result<StandardError, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 3, "standard error needs period >= 3"));
    return StandardError(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    return std::sqrt(detrended_rss(window_) / (static_cast<double>(window_.capacity()) - 2.0));
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit StandardError(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
