// Ehlers' Reflex: how far the smoothed close sits from the straight line
// through its window's ends, summed over the window and normalised by its
// running mean square. Sums the window each bar, in the order that
// defines the value: linear in n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/flex_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Reflex final : public CloseDriven<Reflex> {
 public:
  static Result<Reflex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Reflex(n);
  }

  std::optional<double> push(double x) {
    if (!w_.push(x)) return std::nullopt;
    const std::size_t n = w_.length();
    const double newest = w_.filt(0);
    const double slope = (w_.filt(n) - newest) / static_cast<double>(n);
    double sum = 0;
    for (std::size_t i = 1; i <= n; ++i)
      sum += newest + slope * static_cast<double>(i) - w_.filt(i);
    return w_.normalised(sum);
  }
  std::size_t warmup() const override { return w_.length() + 1; }

 private:
  explicit Reflex(std::size_t n) : w_(n) {}
  FlexWindow w_;
};

}  // namespace tolvex
