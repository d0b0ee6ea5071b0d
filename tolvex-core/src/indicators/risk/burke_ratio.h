// Mean of the last n returns over the root of the summed squared depths of
// the drawdown episodes of the equity they compound to; 0 without one.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class BurkeRatio final : public CloseDriven<BurkeRatio> {
 public:
  static Result<BurkeRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "burke ratio needs period >= 2"));
    return BurkeRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    EpisodeScan scan(1.0);
    for_each_equity(window_, [&](double equity, double) { scan.step(equity); });
    scan.finish();
    const double q = scan.depth_square_sum();
    if (!(q > 0)) return 0.0;
    return window_sum(window_) / static_cast<double>(window_.capacity()) / std::sqrt(q);
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit BurkeRatio(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
