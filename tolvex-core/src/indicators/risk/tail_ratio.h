// The 95% quantile of the last n returns over the magnitude of their 5%
// quantile; 0 when the 5% quantile is 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/sorted_window.h"
#include "indicators/risk/tail_quantiles.h"
#include "result.h"

namespace tolvex {

class TailRatio final : public CloseDriven<TailRatio> {
 public:
  static Result<TailRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "tail ratio needs period >= 2"));
    return TailRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    const TailQuantiles t = tail_quantiles(window_.sorted());
    if (t.q05 == 0) return 0.0;
    return t.ratio();
  }
  std::size_t warmup() const override { return window_.window(); }

 private:
  explicit TailRatio(std::size_t n) : window_(n) {}
  SortedWindow window_;
};

}  // namespace tolvex
