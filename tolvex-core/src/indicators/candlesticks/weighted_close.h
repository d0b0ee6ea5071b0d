// The bar's high, low and twice its close, averaged over four.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class WeightedClose final : public BarDriven<WeightedClose> {
 public:
  static Result<WeightedClose, IndicatorError> create() { return WeightedClose(); }

  std::optional<double> push(const Candle& bar) {
    return ((bar.high + bar.low) + (bar.close + bar.close)) * 0.25;
  }
  std::size_t warmup() const override { return 1; }

 private:
  WeightedClose() = default;
};

}  // namespace tolvex
