// How fast cumulative depth builds up away from the mid: the least-squares
// slope of cumulative size against distance from the mid, per side, averaged
// over the two sides.
#pragma once

#include <cstddef>

#include "indicators/microstructure/book_driven.h"
#include "result.h"

namespace tolvex {

class DepthSlope final : public BookDriven<DepthSlope> {
 public:
  static Result<DepthSlope, IndicatorError> create() { return DepthSlope(); }

  // 0 unless both sides have at least two levels. Linear in the levels.
  double push(const OrderBook& book) const;
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
