// Mean mark price weighted by open interest over every tick so far; the
// tick's own mark price while all open interest so far is 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class OIWeighted final : public TickDriven<OIWeighted> {
 public:
  static Result<OIWeighted, IndicatorError> create() { return OIWeighted(); }

  std::optional<double> push(const DerivativesTick& tick) {
    weighted_ += tick.open_interest * tick.mark_price;
    weight_ += tick.open_interest;
    if (weight_ == 0.0) return tick.mark_price;
    return weighted_ / weight_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  OIWeighted() = default;
  double weighted_ = 0.0;  // sum of open interest * mark price
  double weight_ = 0.0;    // sum of open interest
};

}  // namespace tolvex
