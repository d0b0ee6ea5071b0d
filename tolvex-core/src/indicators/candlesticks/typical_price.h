// The mean of the bar's high, low and close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TypicalPrice final : public BarDriven<TypicalPrice> {
 public:
  static Result<TypicalPrice, IndicatorError> create() { return TypicalPrice(); }

  std::optional<double> push(const Candle& bar) { return ((bar.high + bar.low) + bar.close) / 3; }
  std::size_t warmup() const override { return 1; }

 private:
  TypicalPrice() = default;
};

}  // namespace tolvex
