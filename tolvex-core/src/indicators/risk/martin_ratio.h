// Mean of the last n returns over the Ulcer index of the equity they
// compound to: the root mean square of its percent drawdowns from the
// running peak (from 1). The numerator is not in percent. 0 without a
// drawdown.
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

class MartinRatio final : public CloseDriven<MartinRatio> {
 public:
  static Result<MartinRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "martin ratio needs period >= 2"));
    return MartinRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    const double n = static_cast<double>(window_.capacity());
    double squares = -0.0;
    for_each_equity(window_, [&](double equity, double peak) {
      const double pct = (peak - equity) * 100.0 / peak;
      squares += pct * pct;
    });
    const double u2 = squares / n;
    if (!(u2 > 0)) return 0.0;
    return window_sum(window_) / n / std::sqrt(u2);
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit MartinRatio(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
