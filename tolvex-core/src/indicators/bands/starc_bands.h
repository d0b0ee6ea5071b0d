// STARC bands: a simple average of the close with bands at m times
// Wilder's average true range.
#pragma once

#include <cstddef>

#include "indicators/bands/atr_channel.h"
#include "indicators/bands/band_checks.h"
#include "indicators/common/sma_stage.h"
#include "result.h"

namespace tolvex {

class StarcBands final : public AtrChannel<StarcBands, SmaStage> {
 public:
  static Result<StarcBands, IndicatorError> create(std::size_t a, std::size_t b, double m) {
    TOLVEX_TRY(check_multiplier_periods(m, a, b));
    return StarcBands(a, b, m);
  }

 private:
  StarcBands(std::size_t a, std::size_t b, double m) : AtrChannel(a, b, m) {}
};

}  // namespace tolvex
