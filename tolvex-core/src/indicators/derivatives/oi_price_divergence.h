// Relative change of open interest minus relative change of the mark price
// over the last n ticks: positive when positions build faster than price
// moves. The open-interest change is 0 when the open interest n ticks back
// was 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "indicators/derivatives/tick_formulas.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OIPriceDivergence final : public TickDriven<OIPriceDivergence> {
 public:
  static Result<OIPriceDivergence, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return OIPriceDivergence(n);
  }

  std::optional<double> push(const DerivativesTick& tick) {
    pairs_.push({tick.open_interest, tick.mark_price});
    if (!pairs_.is_full()) return std::nullopt;
    const Pair& then = pairs_.oldest();
    const Pair& now = pairs_.newest();
    const double oi_change =
        then.open_interest == 0.0 ? 0.0 : relative_gap(now.open_interest, then.open_interest);
    return oi_change - relative_gap(now.mark_price, then.mark_price);
  }
  std::size_t warmup() const override { return pairs_.capacity(); }

 private:
  struct Pair {
    double open_interest = 0.0;
    double mark_price = 0.0;
  };
  explicit OIPriceDivergence(std::size_t n) : pairs_(n + 1) {}
  FifoWindow<Pair> pairs_;
};

}  // namespace tolvex
