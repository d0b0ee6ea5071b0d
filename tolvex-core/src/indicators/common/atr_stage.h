// Wilder's average true range of period n over validated bars; the first
// value comes on bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/true_range.h"
#include "indicators/common/wilder_average.h"
#include "records.h"

namespace tolvex {

class AtrStage {
 public:
  explicit AtrStage(std::size_t n) : avg_(n) {}

  // Takes one validated bar; returns the average once n bars are in.
  std::optional<double> push(const Candle& bar) { return avg_.push(tr_.push(bar)); }
  std::optional<double> value() const { return avg_.value(); }
  std::size_t period() const { return avg_.period(); }

 private:
  TrueRangeStage tr_;
  WilderAverage avg_;
};

}  // namespace tolvex
