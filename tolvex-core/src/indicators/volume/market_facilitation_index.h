// Market facilitation index: the bar's range per unit of volume. A bar that
// traded nothing has no value.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class MarketFacilitationIndex final : public BarDriven<MarketFacilitationIndex> {
 public:
  static Result<MarketFacilitationIndex, IndicatorError> create() {
    return MarketFacilitationIndex();
  }

  std::optional<double> push(const Candle& bar) {
    if (bar.volume == 0) return std::nullopt;
    return (bar.high - bar.low) / bar.volume;
  }
  std::size_t warmup() const override { return 1; }

 private:
  MarketFacilitationIndex() = default;
};

}  // namespace tolvex
