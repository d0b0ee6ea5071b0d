// Position of the close within the range of the last n closes, 0 to 1;
// 0.5 for a flat window.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/statistics/window_range.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RollingMinMaxScaler final : public CloseDriven<RollingMinMaxScaler> {
 public:
  static Result<RollingMinMaxScaler, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "min-max scaler needs period >= 2"));
    return RollingMinMaxScaler(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    WindowRange r = window_range(window_);
    double range = r.hi - r.lo;
    if (range > 0) return (x - r.lo) / range;
    return 0.5;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit RollingMinMaxScaler(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
