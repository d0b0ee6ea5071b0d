// Sample standard deviation of the last v rolling volatilities, each being
// the sample standard deviation of w log returns (neither annualised).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/window_moments.h"
#include "result.h"

namespace tolvex {

class VolatilityOfVolatility final : public CloseDriven<VolatilityOfVolatility> {
 public:
  static Result<VolatilityOfVolatility, IndicatorError> create(std::size_t w, std::size_t v);

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close);
  std::size_t warmup() const override { return returns_.capacity() + vols_.capacity(); }

 private:
  VolatilityOfVolatility(std::size_t w, std::size_t v) : returns_(w), vols_(v) {}

  LogReturnStage log_return_;
  WindowMoments returns_;
  WindowMoments vols_;
};

}  // namespace tolvex
