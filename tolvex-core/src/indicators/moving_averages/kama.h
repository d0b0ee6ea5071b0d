// Kaufman adaptive average: the smoothing constant follows the efficiency
// ratio (net change over path length) of the last n steps.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Kama final : public CloseDriven<Kama> {
 public:
  static Result<Kama, IndicatorError> create(std::size_t n, std::size_t fast, std::size_t slow) {
    if (n == 0 || fast == 0 || slow == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(
          IndicatorError::invalid_period("KAMA fast period must be strictly less than slow"));
    // The window holds n + 1 closes, so the common length limit guards the
    // allocation.
    TOLVEX_TRY(check_period(n));
    return Kama(n, fast, slow);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return n_ + 1; }

 private:
  Kama(std::size_t n, std::size_t fast, std::size_t slow)
      : lag_(n),
        n_(n),
        fast_(2.0 / (static_cast<double>(fast) + 1)),
        slow_(2.0 / (static_cast<double>(slow) + 1)) {}
  LagWindow lag_;
  std::size_t n_;
  double fast_, slow_;
  std::optional<double> value_;
};

}  // namespace tolvex
