// Percentage change of open interest over the last n ticks; 0 when the open
// interest n ticks back was 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OpenInterestMomentum final : public TickDriven<OpenInterestMomentum> {
 public:
  static Result<OpenInterestMomentum, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return OpenInterestMomentum(n);
  }

  std::optional<double> push(const DerivativesTick& tick) {
    window_.push(tick.open_interest);
    if (!window_.is_full()) return std::nullopt;
    const double then = window_.lagged();
    if (!(then > 0.0)) return 0.0;
    return (window_.newest() - then) * 100.0 / then;
  }
  std::size_t warmup() const override { return n_ + 1; }

 private:
  explicit OpenInterestMomentum(std::size_t n) : window_(n), n_(n) {}
  LagWindow window_;
  std::size_t n_;
};

}  // namespace tolvex
