// Ehlers' two-pole high-pass of the close: the close without its trend.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/two_pole_highpass.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HighpassFilter final : public CloseDriven<HighpassFilter> {
 public:
  static Result<HighpassFilter, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return HighpassFilter(n);
  }

  std::optional<double> push(double x) { return hp_.push(x); }
  std::size_t warmup() const override { return 1; }

 private:
  explicit HighpassFilter(std::size_t n) : hp_(n) {}
  TwoPoleHighpass hp_;
};

}  // namespace tolvex
