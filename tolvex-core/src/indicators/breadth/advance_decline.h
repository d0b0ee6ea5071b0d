// Advance/decline line: the running total of advancers minus decliners over
// the snapshots seen, starting at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class AdvanceDecline final : public SectionDriven<AdvanceDecline> {
 public:
  static Result<AdvanceDecline, IndicatorError> create() { return AdvanceDecline(); }

  // Each term is bounded by the member count, so the line stays finite.
  std::optional<double> push(const SectionCounts& c) {
    line_ = line_ + (as_number(c.advancers) - as_number(c.decliners));
    return line_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  AdvanceDecline() = default;
  double line_ = 0.0;
};

}  // namespace tolvex
