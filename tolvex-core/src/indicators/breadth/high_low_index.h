// High-low index: the simple mean over the last n snapshots of the record
// high percentage, new highs x 100 / max(new highs + new lows, 1).
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/breadth/section_driven.h"
#include "indicators/common/sma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HighLowIndex final : public SectionDriven<HighLowIndex> {
 public:
  static Result<HighLowIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return HighLowIndex(n);
  }

  std::optional<double> push(const SectionCounts& c) {
    const double highs = as_number(c.new_highs);
    return sma_.push(highs * 100.0 / at_least_one(highs + as_number(c.new_lows)));
  }
  std::size_t warmup() const override { return sma_.period(); }

 private:
  explicit HighLowIndex(std::size_t n) : sma_(n) {}
  SmaStage sma_;
};

}  // namespace tolvex
