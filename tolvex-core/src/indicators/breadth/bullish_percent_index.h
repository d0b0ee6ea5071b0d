// Bullish percent index: percentage of the snapshot's members on a
// point-and-figure buy signal. Only a snapshot the engine synthesises sets
// that flag; a supplied one reads 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class BullishPercentIndex final : public SectionDriven<BullishPercentIndex> {
 public:
  static Result<BullishPercentIndex, IndicatorError> create() { return BullishPercentIndex(); }

  std::optional<double> push(const SectionCounts& c) const {
    return as_number(c.pnf_buy) * 100.0 / as_number(c.members);
  }
  std::size_t warmup() const override { return 1; }

 private:
  BullishPercentIndex() = default;
};

}  // namespace tolvex
