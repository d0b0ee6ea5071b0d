// Williams accumulation/distribution: the line of WadLine, from the second
// bar on.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/wad_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Wad final : public BarDriven<Wad> {
 public:
  static Result<Wad, IndicatorError> create() { return Wad(); }

  std::optional<double> push(const Candle& bar) { return line_.push(bar); }
  std::size_t warmup() const override { return 2; }

 private:
  Wad() = default;
  WadLine line_;
};

}  // namespace tolvex
