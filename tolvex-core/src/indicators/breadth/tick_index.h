// Tick index: advancers minus decliners of the step's snapshot.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class TickIndex final : public SectionDriven<TickIndex> {
 public:
  static Result<TickIndex, IndicatorError> create() { return TickIndex(); }

  std::optional<double> push(const SectionCounts& c) const {
    return as_number(c.advancers) - as_number(c.decliners);
  }
  std::size_t warmup() const override { return 1; }

 private:
  TickIndex() = default;
};

}  // namespace tolvex
