// Negative directional indicator: 100 times the Wilder sum of -DM over that of the true range.
// First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MinusDi final : public BarDriven<MinusDi> {
 public:
  static Result<MinusDi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MinusDi(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto sums = dm_.push(bar);
    if (!sums) return std::nullopt;
    return sums->minus_di();
  }
  std::size_t warmup() const override { return dm_.period() + 1; }

 private:
  explicit MinusDi(std::size_t n) : dm_(n) {}
  DirectionalMovement dm_;
};

}  // namespace tolvex
