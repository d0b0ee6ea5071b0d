// Advance/decline volume line: the running total of the volume of the
// market's advancing members minus that of its declining members, read from
// each step's cross-section snapshot, starting at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/section_counts.h"
#include "indicators/volume/running_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class AdVolumeLine final : public IndicatorEvaluator {
 public:
  static Result<AdVolumeLine, IndicatorError> create() { return AdVolumeLine(); }

  // A step without a snapshot is not a step for this line.
  std::optional<double> update(const IndicatorInput& in) override {
    if (in.cross_section == nullptr) return std::nullopt;
    return push(*in.cross_section);
  }
  std::optional<double> push(const CrossSection& section) {
    const SectionCounts c = count_section(section.members);
    return line_.add(c.advancing_volume - c.declining_volume);
  }
  std::size_t warmup() const override { return 1; }

 private:
  AdVolumeLine() = default;
  RunningLine line_;
};

}  // namespace tolvex
