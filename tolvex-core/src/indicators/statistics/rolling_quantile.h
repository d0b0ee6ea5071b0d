// Linear-interpolated quantile q of the last n closes.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/order_statistics.h"
#include "indicators/common/sorted_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Pairs a sorted window of n closes with a quantile q that is fixed and checked at creation.
class RollingQuantile final : public CloseDriven<RollingQuantile> {
 public:
  static Result<RollingQuantile, IndicatorError> create(std::size_t n, double q) {
    TOLVEX_TRY(check_period(n));
    // A q that is not finite or lies outside [0, 1] returns an invalid-parameter error instead of
    // an object.
    if (!std::isfinite(q) || q < 0.0 || q > 1.0)
      return err(IndicatorError::invalid_parameter(
          "rolling quantile must be a finite value in [0.0, 1.0]"));
    return RollingQuantile(n, q);
  }

  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    // q_ was range-checked in create, which is the only public way to reach the private
    // constructor.
    return interpolated_quantile(window_.sorted(), q_);
  }
  // Warmup is n accepted closes.
  std::size_t warmup() const override { return window_.window(); }

 private:
  RollingQuantile(std::size_t n, double q) : window_(n), q_(q) {}
  SortedWindow window_;
  // The quantile in [0, 1], fixed for the object's life.
  double q_;
};

}  // namespace tolvex
