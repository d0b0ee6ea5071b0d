// Wilder sum of the positive directional movement. First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Outputs the raw Wilder sum of +DM rather than +DI, so its scale follows price: a steady +DM of x
// per bar drives it towards n * x.
class PlusDm final : public BarDriven<PlusDm> {
 public:
  static Result<PlusDm, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return PlusDm(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto sums = dm_.push(bar);
    if (!sums) return std::nullopt;
    // Each bar's +DM counts only when the up-move beats the down-move and is positive; otherwise
    // it adds 0 to the sum.
    return sums->plus_dm;
  }
  // One bar to seed the previous high, low and close, then n moves, gives bar n + 1.
  std::size_t warmup() const override { return dm_.period() + 1; }

 private:
  explicit PlusDm(std::size_t n) : dm_(n) {}
  DirectionalMovement dm_;
};

}  // namespace tolvex
