// Advance/decline ratio: advancers over decliners, no decliners counting as
// one so that the ratio stays finite.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class AdvanceDeclineRatio final : public SectionDriven<AdvanceDeclineRatio> {
 public:
  static Result<AdvanceDeclineRatio, IndicatorError> create() { return AdvanceDeclineRatio(); }

  std::optional<double> push(const SectionCounts& c) const {
    return as_number(c.advancers) / at_least_one(as_number(c.decliners));
  }
  std::size_t warmup() const override { return 1; }

 private:
  AdvanceDeclineRatio() = default;
};

}  // namespace tolvex
