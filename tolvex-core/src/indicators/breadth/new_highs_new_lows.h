// New highs minus new lows of the step's snapshot.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "result.h"

namespace tolvex {

class NewHighsNewLows final : public SectionDriven<NewHighsNewLows> {
 public:
  static Result<NewHighsNewLows, IndicatorError> create() { return NewHighsNewLows(); }

  std::optional<double> push(const SectionCounts& c) const {
    return as_number(c.new_highs) - as_number(c.new_lows);
  }
  std::size_t warmup() const override { return 1; }

 private:
  NewHighsNewLows() = default;
};

}  // namespace tolvex
