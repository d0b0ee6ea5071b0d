// Sum of the last n returns over the sum of their loss magnitudes; 0
// without a loss.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "result.h"

namespace tolvex {

class GainToPainRatio final : public CloseDriven<GainToPainRatio> {
 public:
  static Result<GainToPainRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return GainToPainRatio(n);
  }

  std::optional<double> push(double r) {
    sum_.push(r);
    pain_.push(r < 0 ? -r : 0.0);
    if (!sum_.is_full()) return std::nullopt;
    const double pain = pain_.sum();
    if (!(pain > 0)) return 0.0;
    return sum_.sum() / pain;
  }
  std::size_t warmup() const override { return sum_.capacity(); }

 private:
  explicit GainToPainRatio(std::size_t n)
      : sum_(n, FlowWindow::Sum::Plain), pain_(n, FlowWindow::Sum::Plain) {}
  FlowWindow sum_;
  FlowWindow pain_;
};

}  // namespace tolvex
