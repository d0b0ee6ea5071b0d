// Where the current volatility (sample standard deviation of the last w log
// returns) sits among the last L such volatilities. Fields, in order:
// "current", "min", "median", "max", "percentile" (share of the lookback at
// or below the current value, in percent); the value is "current". A bar
// closing at or below 0 repeats the previous outputs.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/sorted_window.h"
#include "indicators/common/window_moments.h"
#include "result.h"

namespace tolvex {

class VolatilityCone final : public CloseDriven<VolatilityCone, MultiOutputEvaluator> {
 public:
  static Result<VolatilityCone, IndicatorError> create(std::size_t w, std::size_t lookback);

  std::optional<double> push(double close);
  std::size_t warmup() const override { return returns_.capacity() + vols_.window(); }

 private:
  VolatilityCone(std::size_t w, std::size_t lookback) : returns_(w), vols_(lookback) {}

  LogReturnStage log_return_;
  WindowMoments returns_;
  SortedWindow vols_;
};

}  // namespace tolvex
