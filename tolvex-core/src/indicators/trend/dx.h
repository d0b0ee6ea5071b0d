// Directional movement index: the spread of +DI and -DI over their sum, in percent. First value on
// bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Dx final : public BarDriven<Dx> {
 public:
  static Result<Dx, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Dx(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto sums = dm_.push(bar);
    if (!sums) return std::nullopt;
    return sums->dx();
  }
  std::size_t warmup() const override { return dm_.period() + 1; }

 private:
  explicit Dx(std::size_t n) : dm_(n) {}
  DirectionalMovement dm_;
};

}  // namespace tolvex
