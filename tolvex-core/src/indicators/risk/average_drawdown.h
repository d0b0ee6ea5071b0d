// Mean depth of the drawdown episodes among the last n levels, the running
// peak starting at the window's first level; 0 without an episode.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AverageDrawdown final : public CloseDriven<AverageDrawdown> {
 public:
  static Result<AverageDrawdown, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return AverageDrawdown(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    EpisodeScan scan(window_.oldest());
    window_.for_each([&](double v) { scan.step(v); });
    scan.finish();
    if (scan.count() == 0) return 0.0;
    return scan.depth_sum() / static_cast<double>(scan.count());
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit AverageDrawdown(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
