// McGinley dynamic: seeded with the mean of the first n closes, then an
// average whose speed follows the ratio of the close to the last value.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class McGinleyDynamic final : public CloseDriven<McGinleyDynamic> {
 public:
  static Result<McGinleyDynamic, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return McGinleyDynamic(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return seed_.period(); }

 private:
  explicit McGinleyDynamic(std::size_t n) : seed_(n), scale_(static_cast<double>(n) * 0.6) {}
  SeedMean seed_;
  double scale_;
  double value_ = 0;
};

}  // namespace tolvex
