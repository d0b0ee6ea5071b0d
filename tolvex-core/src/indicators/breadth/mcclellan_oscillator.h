// McClellan oscillator: the fast (10%) minus the slow (5%) exponential
// average of the ratio-adjusted net advances, 0 on the first snapshot.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/mcclellan_pair.h"
#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class McClellanOscillator final : public SectionDriven<McClellanOscillator> {
 public:
  static Result<McClellanOscillator, IndicatorError> create() { return McClellanOscillator(); }

  std::optional<double> push(const SectionCounts& c) {
    return pair_.push(ratio_adjusted_net_advances(c));
  }
  std::size_t warmup() const override { return 1; }

 private:
  McClellanOscillator() = default;
  McClellanPair pair_;
};

}  // namespace tolvex
