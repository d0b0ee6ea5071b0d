// Ehlers' correlation trend indicator: the Pearson correlation of the last
// n closes with their position in time, from -1 (falling straight) to 1
// (rising straight). Sums the window each bar in the order that defines
// the value: linear in n.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/time_trend_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class CorrelationTrendIndicator final : public CloseDriven<CorrelationTrendIndicator> {
 public:
  static Result<CorrelationTrendIndicator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "CTI needs period >= 2"));
    return CorrelationTrendIndicator(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    // A flat window has no correlation; its computed sums are residue.
    if (window_.flat()) return 0.0;
    const TimeTrendSums s = window_.sums();
    const double n = static_cast<double>(window_.capacity());
    const double h = (n - 1) * n;
    const double l =
        ((h * (2 * n - 1) / 6) * n - (h * 0.5) * (h * 0.5)) * (s.sdd * n - s.sd * s.sd);
    // Rounding can leave the second factor just below zero.
    if (!(l > 0)) return 0.0;
    const double r = (s.skd * n - (h * 0.5) * s.sd) / std::sqrt(l);
    return std::clamp(r, -1.0, 1.0);
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit CorrelationTrendIndicator(std::size_t n) : window_(n) {}
  TimeTrendWindow window_;
};

}  // namespace tolvex
