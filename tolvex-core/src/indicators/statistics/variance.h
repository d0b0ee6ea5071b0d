// Population variance of the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flat_moments.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Each push feeds the close to FlatAwareMoments and, once n closes are held, returns their
// population variance.
class Variance final : public CloseDriven<Variance> {
 public:
  static Result<Variance, IndicatorError> create(std::size_t n) {
    // check_period is the only validation applied to n.
    TOLVEX_TRY(check_period(n));
    return Variance(n);
  }

  std::optional<double> push(double x) {
    moments_.push(x);
    if (!moments_.is_full()) return std::nullopt;
    return moments_.population_variance();
  }
  // Matches push, which returns nullopt until the window holds capacity closes.
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit Variance(std::size_t n) : moments_(n) {}
  FlatAwareMoments moments_;
};

}  // namespace tolvex
