// McClellan summation index: the running total of the McClellan oscillator
// over the snapshots seen, starting at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/mcclellan_pair.h"
#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class McClellanSummationIndex final : public SectionDriven<McClellanSummationIndex> {
 public:
  static Result<McClellanSummationIndex, IndicatorError> create() {
    return McClellanSummationIndex();
  }

  // The oscillator is bounded by 2000 in magnitude, so the total stays
  // finite for any series a scan can hold.
  std::optional<double> push(const SectionCounts& c) {
    total_ = pair_.push(ratio_adjusted_net_advances(c)) + total_;
    return total_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  McClellanSummationIndex() = default;
  McClellanPair pair_;
  double total_ = 0.0;
};

}  // namespace tolvex
