// Trend strength index: the r-squared of the last n closes regressed on
// time, signed by the slope (+1 a perfect rise, -1 a perfect fall, 0 a flat
// window). Linear in n: the sums are recomputed from the window each step.
// First value on close n.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/time_trend_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TrendStrengthIndex final : public CloseDriven<TrendStrengthIndex> {
 public:
  static Result<TrendStrengthIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "period must be >= 2 for a regression"));
    return TrendStrengthIndex(n);
  }

  std::optional<double> push(double close) {
    window_.push(close);
    if (!window_.is_full()) return std::nullopt;
    if (!has_time_sums_) [[unlikely]]
      time_sums();
    // A flat window has no trend; its computed deviations are residue.
    if (window_.flat()) return 0.0;
    const TimeTrendSums s = window_.sums();
    const double w = std::fma(nf_, s.sdd, -(s.sd * s.sd));
    if (w <= 0) return 0.0;
    const double b = std::fma(nf_, s.skd, sk_ * (-s.sd));
    const double r = b * b / (w * time_spread_);
    return b >= 0 ? r : -r;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit TrendStrengthIndex(std::size_t n) : window_(n), nf_(static_cast<double>(n)) {}

  // Sums of k and k^2 over k = 0 ... n - 1, added from 0 in order. Done
  // when the window first fills, so that a long period costs nothing
  // before its data is there.
  void time_sums() {
    double skk = 0;
    for (std::size_t k = 0; k < window_.capacity(); ++k) {
      const double kf = static_cast<double>(k);
      sk_ += kf;
      skk += kf * kf;
    }
    time_spread_ = std::fma(nf_, skk, -(sk_ * sk_));
    has_time_sums_ = true;
  }

  TimeTrendWindow window_;
  double nf_;
  bool has_time_sums_ = false;
  double sk_ = 0;
  double time_spread_ = 0;
};

}  // namespace tolvex
