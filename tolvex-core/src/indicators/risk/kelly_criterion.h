// Kelly fraction of the last n returns: W - (1 - W) / R with W the share of
// positive returns and R the mean gain over the mean loss magnitude; W
// without losses and -1 with losses but no gain.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/risk/gain_loss.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class KellyCriterion final : public CloseDriven<KellyCriterion> {
 public:
  static Result<KellyCriterion, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return KellyCriterion(n);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    const GainLoss g = gain_loss(window_);
    const double w = static_cast<double>(g.wins) / static_cast<double>(window_.capacity());
    if (g.defeats == 0) return w;
    if (g.wins == 0) return -1.0;
    const double ratio =
        (g.gains / static_cast<double>(g.wins)) / (g.losses / static_cast<double>(g.defeats));
    return w - (1.0 - w) / ratio;
  }
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit KellyCriterion(std::size_t n) : window_(n) {}
  FifoWindow<double> window_;
};

}  // namespace tolvex
