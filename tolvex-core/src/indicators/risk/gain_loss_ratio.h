// Mean gain over mean loss magnitude of the last n returns: 1 for a window
// that neither gained nor lost, +infinity for one without losses.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/gain_loss.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class GainLossRatio final : public CloseDriven<GainLossRatio> {
 public:
  static Result<GainLossRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return GainLossRatio(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    const GainLoss g = gain_loss(window_);
    if (g.defeats == 0) return g.wins == 0 ? 1.0 : std::numeric_limits<double>::infinity();
    const double mean_gain = g.wins == 0 ? 0.0 : g.gains / static_cast<double>(g.wins);
    return mean_gain / (g.losses / static_cast<double>(g.defeats));
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit GainLossRatio(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
