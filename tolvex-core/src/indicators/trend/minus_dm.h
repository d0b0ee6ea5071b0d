// Wilder sum of the negative directional movement. First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Publishes the raw Wilder sum of -DM in price units, not the -DI ratio; at a steady -DM of x per
// bar the sum settles near n * x.
class MinusDm final : public BarDriven<MinusDm> {
 public:
  static Result<MinusDm, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MinusDm(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto sums = dm_.push(bar);
    if (!sums) return std::nullopt;
    // The sums are present only when all three Wilder sums are full, so minus_dm is read from a
    // complete sum.
    return sums->minus_dm;
  }
  // The first bar only becomes the previous bar, and n moves fill the sums, hence bar n + 1.
  std::size_t warmup() const override { return dm_.period() + 1; }

 private:
  explicit MinusDm(std::size_t n) : dm_(n) {}
  DirectionalMovement dm_;
};

}  // namespace tolvex
