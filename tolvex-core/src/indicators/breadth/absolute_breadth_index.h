// Absolute breadth index: |advancers - decliners| of the step's snapshot,
// large whichever side dominates.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class AbsoluteBreadthIndex final : public SectionDriven<AbsoluteBreadthIndex> {
 public:
  static Result<AbsoluteBreadthIndex, IndicatorError> create() { return AbsoluteBreadthIndex(); }

  std::optional<double> push(const SectionCounts& c) const {
    return std::fabs(as_number(c.advancers) - as_number(c.decliners));
  }
  std::size_t warmup() const override { return 1; }

 private:
  AbsoluteBreadthIndex() = default;
};

}  // namespace tolvex
