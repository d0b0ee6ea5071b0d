// Aroon oscillator: Aroon up minus Aroon down. First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/aroon_window.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The difference of the two Aroon lines, so it runs from -100 (newest bar made the low, high n
// bars ago) to +100 (the reverse).
class AroonOscillator final : public BarDriven<AroonOscillator> {
 public:
  static Result<AroonOscillator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return AroonOscillator(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto lines = window_.push(bar);
    if (!lines) return std::nullopt;
    // Both lines are (n - age) * 100 / n: with n = 25, a high 5 bars back and a low 20 back give
    // 80 - 20 = 60.
    return lines->up - lines->down;
  }
  std::size_t warmup() const override { return window_.period() + 1; }

 private:
  explicit AroonOscillator(std::size_t n) : window_(n) {}
  AroonWindow window_;
};

}  // namespace tolvex
