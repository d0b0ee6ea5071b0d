// The bar's range relative to its close: (high - low) / close, 0 for a bar
// closing at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class HighLowRange final : public BarDriven<HighLowRange> {
 public:
  static Result<HighLowRange, IndicatorError> create() { return HighLowRange(); }

  std::optional<double> push(const Candle& bar) {
    if (bar.close == 0.0) return 0.0;
    return (bar.high - bar.low) / bar.close;
  }
  std::size_t warmup() const override { return 1; }

 private:
  HighLowRange() = default;
};

}  // namespace tolvex
