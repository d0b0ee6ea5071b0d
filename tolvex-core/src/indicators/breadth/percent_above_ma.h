// Percentage of the snapshot's members trading above their moving average.
// Only a snapshot the engine synthesises sets that flag; a supplied one
// reads 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class PercentAboveMa final : public SectionDriven<PercentAboveMa> {
 public:
  static Result<PercentAboveMa, IndicatorError> create() { return PercentAboveMa(); }

  std::optional<double> push(const SectionCounts& c) const {
    return as_number(c.above_ma) * 100.0 / as_number(c.members);
  }
  std::size_t warmup() const override { return 1; }

 private:
  PercentAboveMa() = default;
};

}  // namespace tolvex
