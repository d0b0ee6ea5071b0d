// Accumulation/distribution line: the running total of each bar's
// money-flow volume, from the first bar on.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/money_flow_volume.h"
#include "indicators/volume/running_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Adl final : public BarDriven<Adl> {
 public:
  static Result<Adl, IndicatorError> create() { return Adl(); }

  std::optional<double> push(const Candle& bar) { return line_.add(money_flow_volume(bar)); }
  std::size_t warmup() const override { return 1; }

 private:
  Adl() = default;
  RunningLine line_;
};

}  // namespace tolvex
