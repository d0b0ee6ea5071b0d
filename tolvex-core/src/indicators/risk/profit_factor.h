// Gross gains over gross losses of the last n returns: 1 for a window that
// neither gained nor lost, +infinity for one without losses.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/gain_loss.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ProfitFactor final : public CloseDriven<ProfitFactor> {
 public:
  static Result<ProfitFactor, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ProfitFactor(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    return profit_factor(gain_loss(window_));
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit ProfitFactor(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
