// Keltner channel: an exponential average of the close with bands at m
// times Wilder's average true range.
#pragma once

#include <cstddef>

#include "indicators/bands/atr_channel.h"
#include "indicators/bands/band_checks.h"
#include "indicators/common/ema_stage.h"
#include "result.h"

namespace tolvex {

class Keltner final : public AtrChannel<Keltner, EmaStage> {
 public:
  static Result<Keltner, IndicatorError> create(std::size_t a, std::size_t b, double m) {
    TOLVEX_TRY(check_multiplier_periods(m, a, b));
    return Keltner(a, b, m);
  }

 private:
  Keltner(std::size_t a, std::size_t b, double m) : AtrChannel(a, b, m) {}
};

}  // namespace tolvex
