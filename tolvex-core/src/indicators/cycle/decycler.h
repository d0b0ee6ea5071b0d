// Ehlers' decycler: the close minus its two-pole high-pass, the trend that
// is left once the cycles shorter than n are taken out.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/two_pole_highpass.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Decycler final : public CloseDriven<Decycler> {
 public:
  static Result<Decycler, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Decycler(n);
  }

  std::optional<double> push(double x) { return x - hp_.push(x); }
  std::size_t warmup() const override { return 1; }

 private:
  explicit Decycler(std::size_t n) : hp_(n) {}
  TwoPoleHighpass hp_;
};

}  // namespace tolvex
