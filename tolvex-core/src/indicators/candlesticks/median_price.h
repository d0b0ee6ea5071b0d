// The midpoint of the bar's high and low.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class MedianPrice final : public BarDriven<MedianPrice> {
 public:
  static Result<MedianPrice, IndicatorError> create() { return MedianPrice(); }

  std::optional<double> push(const Candle& bar) { return midpoint(bar.high, bar.low); }
  std::size_t warmup() const override { return 1; }

 private:
  MedianPrice() = default;
};

}  // namespace tolvex
