// Fractal adaptive average: alpha follows the fractal dimension of the
// window estimated from the ranges of its halves.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Frama final : public CloseDriven<Frama> {
 public:
  static Result<Frama, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    if (n == 1) return err(IndicatorError::invalid_period("FRAMA period must be at least 2"));
    if (n % 2 != 0) return err(IndicatorError::invalid_period("FRAMA period must be even"));
    return Frama(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return win_.capacity(); }

 private:
  explicit Frama(std::size_t n) : win_(n) {}
  FifoWindow<double> win_;
  std::optional<double> value_;
};

}  // namespace tolvex
