// Up/down volume ratio of a step's cross-section snapshot: the volume of the
// advancing members over that of the declining members, a declining volume
// below 1 counting as 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/section_counts.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class UpDownVolumeRatio final : public IndicatorEvaluator {
 public:
  static Result<UpDownVolumeRatio, IndicatorError> create() { return UpDownVolumeRatio(); }

  std::optional<double> update(const IndicatorInput& in) override {
    if (in.cross_section == nullptr) return std::nullopt;
    return push(*in.cross_section);
  }
  std::optional<double> push(const CrossSection& section) const {
    const SectionCounts c = count_section(section.members);
    // The volume sums start from -0.0; adding +0.0 reports a market without
    // advancing volume as 0 rather than -0.
    return c.advancing_volume / std::max(c.declining_volume, 1.0) + 0.0;
  }
  std::size_t warmup() const override { return 1; }

 private:
  UpDownVolumeRatio() = default;
};

}  // namespace tolvex
