// Arms index (TRIN): the advance/decline ratio over the advancing/declining
// volume ratio, every count and volume below 1 taken as 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class Trin final : public SectionDriven<Trin> {
 public:
  static Result<Trin, IndicatorError> create() { return Trin(); }

  // Member volumes are finite, but their sum can still overflow. An infinite
  // volume would make the index 0 or NaN, a number the snapshot does not
  // support, so such a step is refused like any unusable input. Finite sums
  // can still push the quotient past the largest double (a huge declining
  // volume against a thin advancing one makes the volume ratio tiny); that
  // infinity is no reading either, and is refused the same way.
  std::optional<double> push(const SectionCounts& c) const {
    const double av = c.advancing_volume;
    const double dv = c.declining_volume;
    if (!std::isfinite(av) || !std::isfinite(dv)) return std::nullopt;
    const double issues = as_number(c.advancers) / at_least_one(as_number(c.decliners));
    const double trin = issues / (at_least_one(av) / at_least_one(dv));
    if (!std::isfinite(trin)) return std::nullopt;
    return trin;
  }
  std::size_t warmup() const override { return 1; }

 private:
  Trin() = default;
};

}  // namespace tolvex
