// Population skewness of the last n closes; 0 for a flat window.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/equal_run.h"
#include "indicators/common/window_power_sums.h"
#include "result.h"

namespace tolvex {

class Skewness final : public CloseDriven<Skewness> {
 public:
  static Result<Skewness, IndicatorError> create(std::size_t n);

  // Feeds one accepted close; the type's value once the window is full.
  std::optional<double> push(double x);
  std::size_t warmup() const override { return sums_.capacity(); }

 private:
  explicit Skewness(std::size_t n);

  WindowPowerSums<3> sums_;
  // Spots a flat window, whose value is exact.
  EqualRun run_;
};

}  // namespace tolvex
