// The mean of the bar's open, high, low and close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class AvgPrice final : public BarDriven<AvgPrice> {
 public:
  static Result<AvgPrice, IndicatorError> create() { return AvgPrice(); }

  std::optional<double> push(const Candle& bar) {
    return (((bar.open + bar.high) + bar.low) + bar.close) * 0.25;
  }
  std::size_t warmup() const override { return 1; }

 private:
  AvgPrice() = default;
};

}  // namespace tolvex
