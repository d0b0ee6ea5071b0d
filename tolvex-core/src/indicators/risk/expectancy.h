// Mean of the last n returns over their mean loss magnitude; 0 without a
// loss.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "result.h"

namespace tolvex {

class Expectancy final : public CloseDriven<Expectancy> {
 public:
  static Result<Expectancy, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Expectancy(n);
  }

  std::optional<double> push(double r) {
    sum_.push(r);
    // Every return enters both windows (a non-loss as 0 in `losses_`), so the two stay aligned and
    // fill on the same step.
    losses_.push(r < 0 ? -r : 0.0);
    if (!sum_.is_full()) return std::nullopt;
    const std::size_t k = losses_.nonzero();
    if (k == 0) return 0.0;
    const double n = static_cast<double>(sum_.capacity());
    // The mean return divides by n, the mean loss only by the k losing returns. Example, n = 3
    // with returns 2, -1, -3: (-2 / 3) / (4 / 2) = -1/3.
    return (sum_.sum() / n) / (losses_.sum() / static_cast<double>(k));
  }
  std::size_t warmup() const override { return sum_.capacity(); }

 private:
  explicit Expectancy(std::size_t n)
      : sum_(n, FlowWindow::Sum::Plain), losses_(n, FlowWindow::Sum::Plain) {}
  FlowWindow sum_;
  FlowWindow losses_;
};

}  // namespace tolvex
