// Gains above the threshold over losses below it, across the last n
// returns: 1 for a window with neither, +infinity for one without losses.
// Both sums are window scans.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OmegaRatio final : public CloseDriven<OmegaRatio> {
 public:
  static Result<OmegaRatio, IndicatorError> create(std::size_t n, double threshold) {
    TOLVEX_TRY(check_period(n));
    return OmegaRatio(n, threshold);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    // From +0.0, so that a window without gains gives 0, not -0.
    double gains = 0.0;
    double losses = 0.0;
    window_.for_each([&](double v) {
      const double d = v - threshold_;
      if (d >= 0)
        gains += d;
      else
        losses += threshold_ - v;
    });
    if (losses == 0) return gains == 0 ? 1.0 : std::numeric_limits<double>::infinity();
    return gains / losses;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  OmegaRatio(std::size_t n, double threshold) : window_(n), threshold_(threshold) {}
  FifoWindow<double> window_;
  double threshold_;
};

}  // namespace tolvex
