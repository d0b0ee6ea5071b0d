// Linearly weighted mean of the last n closes, newest weight n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/weighted_mean.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Wma final : public CloseDriven<Wma> {
 public:
  static Result<Wma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Wma(n);
  }

  std::optional<double> push(double x) { return mean_.push(x); }
  std::size_t warmup() const override { return mean_.period(); }

 private:
  explicit Wma(std::size_t n) : mean_(n) {}
  WeightedMean mean_;
};

}  // namespace tolvex
