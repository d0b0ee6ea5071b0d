// The true range of every validated bar; the first bar's is high - low.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/true_range.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TrueRange final : public BarDriven<TrueRange> {
 public:
  static Result<TrueRange, IndicatorError> create() { return TrueRange(); }

  std::optional<double> push(const Candle& bar) { return tr_.push(bar); }
  std::size_t warmup() const override { return 1; }

 private:
  TrueRange() = default;
  TrueRangeStage tr_;
};

}  // namespace tolvex
