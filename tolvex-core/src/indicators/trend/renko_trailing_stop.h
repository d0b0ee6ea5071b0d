// Renko trailing stop: the stop moves in whole boxes of size b behind the
// close and restarts at the close when the close runs more than a box
// against it. First value on the first close.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

class RenkoTrailingStop final : public CloseDriven<RenkoTrailingStop> {
 public:
  static Result<RenkoTrailingStop, IndicatorError> create(double b) {
    if (!(std::isfinite(b) && b > 0))
      return err(IndicatorError::invalid_period("box_size must be finite and positive"));
    return RenkoTrailingStop(b);
  }

  std::optional<double> push(double x) {
    if (!started_) [[unlikely]] {
      started_ = true;
      stop_ = x;
    } else if (rising_) {
      if (x < stop_ - b_) {
        rising_ = false;
        stop_ = x;
      } else if (const double k = std::trunc((x - stop_) / b_); k >= 1) {
        stop_ = stop_ + k * b_;
      }
    } else if (x > stop_ + b_) {
      rising_ = true;
      stop_ = x;
    } else if (const double k = std::trunc((stop_ - x) / b_); k >= 1) {
      stop_ = stop_ - k * b_;
    }
    return stop_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit RenkoTrailingStop(double b) : b_(b) {}

  double b_;
  bool started_ = false;
  bool rising_ = true;
  double stop_ = 0;
};

}  // namespace tolvex
