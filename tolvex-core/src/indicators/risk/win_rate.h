// Fraction of the last n returns that are positive.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class WinRate final : public CloseDriven<WinRate> {
 public:
  static Result<WinRate, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return WinRate(n);
  }

  std::optional<double> push(double r) {
    // The oldest return leaves before the push, and its win is taken off the count while it can
    // still be read, so wins_ counts only the positive values now in the window.
    if (window_.is_full() && window_.pop_front() > 0) --wins_;
    window_.push(r);
    if (r > 0) ++wins_;
    if (!window_.is_full()) return std::nullopt;
    // For example, with n = 4 and returns 0.01, 0, -0.02, 0.03, the result is 2 / 4 = 0.5, because
    // a zero return is not a win.
    return static_cast<double>(wins_) / static_cast<double>(window_.capacity());
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit WinRate(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
  std::size_t wins_ = 0;
};

}  // namespace tolvex
