// Standard deviation of the last n closes around their least-squares line:
// sqrt(RSS / n), refitted from the window on every bar.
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

class DetrendedStdDev final : public CloseDriven<DetrendedStdDev> {
 public:
  static Result<DetrendedStdDev, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "detrended stddev needs period >= 2"));
    return DetrendedStdDev(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    return std::sqrt(detrended_rss(window_) / static_cast<double>(window_.capacity()));
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit DetrendedStdDev(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
