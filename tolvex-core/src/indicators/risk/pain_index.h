// The mean fall from a running peak over the last n levels: the drawdowns
// of every point summed and divided by n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/drawdown_scan.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class PainIndex final : public CloseDriven<PainIndex> {
 public:
  static Result<PainIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return PainIndex(n);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    return level_drawdowns(window_).sum / static_cast<double>(window_.capacity());
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit PainIndex(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
