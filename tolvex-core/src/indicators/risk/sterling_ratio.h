// Mean of the last n returns over the mean depth of the drawdown episodes
// of the equity they compound to; 0 without an episode.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SterlingRatio final : public CloseDriven<SterlingRatio> {
 public:
  static Result<SterlingRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "sterling ratio needs period >= 2"));
    return SterlingRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    EpisodeScan scan(1.0);
    for_each_equity(window_, [&](double equity, double) { scan.step(equity); });
    scan.finish();
    if (scan.count() == 0) return 0.0;
    const double depth = scan.depth_sum() / static_cast<double>(scan.count());
    if (!(depth > 0)) return 0.0;
    return window_sum(window_) / static_cast<double>(window_.capacity()) / depth;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit SterlingRatio(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
