// Loss at the 1 - c quantile of the last n returns (linear interpolation
// between ranks), floored at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/order_statistics.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/sorted_window.h"
#include "indicators/risk/confidence.h"
#include "result.h"

namespace tolvex {

class ValueAtRisk final : public CloseDriven<ValueAtRisk> {
 public:
  // A period of at least 2, together with whatever check_confidence accepts, leaves the quantile
  // at least two ranks to interpolate between.
  static Result<ValueAtRisk, IndicatorError> create(std::size_t n, double c) {
    TOLVEX_TRY(check_min_period(n, 2, "value-at-risk needs period >= 2"));
    TOLVEX_TRY(check_confidence(c));
    return ValueAtRisk(n, c);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    // With c = 0.95 the quantile is taken at 0.05 of the sorted returns. The sign flip turns a
    // negative return into a positive loss: a quantile of -0.02 gives a loss of 0.02, while one of
    // 0.01 gives -0.01, which is then floored to 0.
    const double loss = -interpolated_quantile(window_.sorted(), 1.0 - c_);
    return loss > 0 ? loss : 0.0;
  }
  std::size_t warmup() const override { return window_.window(); }

 private:
  ValueAtRisk(std::size_t n, double c) : window_(n), c_(c) {}
  SortedWindow window_;
  double c_;
};

}  // namespace tolvex
