// Square root of the sum of the last n squared log returns; no mean is
// removed and nothing is annualised.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/non_negative.h"
#include "indicators/common/resummed_sum.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RealizedVolatility final : public CloseDriven<RealizedVolatility> {
 public:
  static Result<RealizedVolatility, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return RealizedVolatility(n);
  }

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close) {
    auto r = log_return_.feed(close);
    if (!r) return std::nullopt;
    squares_.push(*r * *r);
    if (!squares_.is_full()) return std::nullopt;
    return std::sqrt(non_negative(squares_.sum()));
  }
  std::size_t warmup() const override { return squares_.capacity() + 1; }

 private:
  explicit RealizedVolatility(std::size_t n) : squares_(n) {}

  LogReturnStage log_return_;
  ResummedSum squares_;
};

}  // namespace tolvex
