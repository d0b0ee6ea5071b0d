// Sum of squared distances between the two price paths over the last n
// pairs, each normalised to the window's oldest price:
// sum of (x_i / x_0 - y_i / y_0)^2, oldest to newest; 0 when x_0 or y_0 is 0.
// Recomputed from the ring on every step (linear in n).
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DistanceSsd final : public PairDriven<DistanceSsd> {
 public:
  static Result<DistanceSsd, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "distance SSD needs period >= 2"));
    return DistanceSsd(n);
  }

  std::optional<double> push(double x, double y) {
    ring_.push(PairInput{x, y});
    if (!ring_.is_full()) return std::nullopt;
    const PairInput base = ring_.oldest();
    if (base.x == 0.0 || base.y == 0.0) return 0.0;
    double sum = 0.0;
    ring_.for_each([&](const PairInput& p) {
      const double d = p.x / base.x - p.y / base.y;
      sum += d * d;
    });
    return sum;
  }
  std::size_t warmup() const override { return ring_.capacity(); }

 private:
  explicit DistanceSsd(std::size_t n) : ring_(n) {}
  FifoWindow<PairInput> ring_;
};

}  // namespace tolvex
