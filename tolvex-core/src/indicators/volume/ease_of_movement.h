// Ease of movement: the n-bar mean of how far the bar's midpoint moved,
// scaled by its range per 100,000,000 units of volume (0 for a bar without
// volume). The first bar only records its midpoint.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class EaseOfMovement final : public BarDriven<EaseOfMovement> {
 public:
  static Result<EaseOfMovement, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return EaseOfMovement(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double mid = midpoint(bar.high, bar.low);
    if (!has_prev_) {
      has_prev_ = true;
      prev_mid_ = mid;
      return std::nullopt;
    }
    const double emv =
        bar.volume == 0 ? 0.0 : 100000000.0 * (bar.high - bar.low) * (mid - prev_mid_) / bar.volume;
    prev_mid_ = mid;
    window_.push(emv);
    if (!window_.is_full()) return std::nullopt;
    return window_.sum() / static_cast<double>(window_.capacity());
  }
  std::size_t warmup() const override { return window_.capacity() + 1; }

 private:
  explicit EaseOfMovement(std::size_t n) : window_(n, FlowWindow::Sum::Resummed) {}
  FlowWindow window_;
  bool has_prev_ = false;
  double prev_mid_ = 0.0;
};

}  // namespace tolvex
