// Ehlers' centre of gravity: where the weight of the last n closes sits,
// measured from the middle of the window. Sums the window each bar, newest
// first, in the order that defines the value: linear in n.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class CenterOfGravity final : public CloseDriven<CenterOfGravity> {
 public:
  static Result<CenterOfGravity, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return CenterOfGravity(n);
  }

  std::optional<double> push(double x) {
    closes_.push(x);
    if (!closes_.is_full()) return std::nullopt;
    const std::size_t n = closes_.capacity();
    double num = 0;
    double den = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double c = closes_.back(i);
      num += static_cast<double>(i + 1) * c;
      den += c;
    }
    // A window summing to about nothing has no centre.
    if (!(std::fabs(den) > 2.220446049250313e-16)) return 0.0;
    return (static_cast<double>(n) + 1) * 0.5 - num / den;
  }
  std::size_t warmup() const override { return closes_.capacity(); }

 private:
  explicit CenterOfGravity(std::size_t n) : closes_(n) {}
  FifoWindow<double> closes_;
};

}  // namespace tolvex
