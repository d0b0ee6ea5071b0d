// Elastic volume-weighted average over a window of n volumes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Reads whole bars rather than closes, because each step weights the close by that bar's volume.
class Evwma final : public BarDriven<Evwma> {
 public:
  static Result<Evwma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Evwma(n);
  }

  std::optional<double> push(const Candle& bar);
  // The first value comes on the n-th bar, when the volume window fills.
  std::size_t warmup() const override { return volumes_.capacity(); }

 private:
  explicit Evwma(std::size_t n) : volumes_(n) {}
  FifoWindow<double> volumes_;
  // Starts at negative zero so that adding the first volume gives exactly that volume, sign
  // included.
  double volume_sum_ = -0.0;
  // Empty until the first full window; after that it is the base the next close is blended into.
  std::optional<double> value_;
};

}  // namespace tolvex
