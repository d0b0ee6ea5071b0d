// Change of open interest since the previous tick.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class OpenInterestDelta final : public TickDriven<OpenInterestDelta> {
 public:
  static Result<OpenInterestDelta, IndicatorError> create() { return OpenInterestDelta(); }

  std::optional<double> push(const DerivativesTick& tick) {
    // The prior value is copied before previous_ is overwritten. The first tick therefore only
    // records its open interest and gives no value, hence the warmup of 2.
    const std::optional<double> previous = previous_;
    previous_ = tick.open_interest;
    if (!previous) return std::nullopt;
    // For example, open interest of 1200 followed by 1150 gives -50.
    return tick.open_interest - *previous;
  }
  std::size_t warmup() const override { return 2; }

 private:
  OpenInterestDelta() = default;
  std::optional<double> previous_;
};

}  // namespace tolvex
