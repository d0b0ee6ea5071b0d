// MACD with the fixed 12/26 coefficients 0.15 and 0.075 and a free signal
// period.
#pragma once

#include <cstddef>

#include "errors.h"
#include "indicators/common/ema_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MacdFix final : public CloseMacd<MacdFix> {
 public:
  static Result<MacdFix, IndicatorError> create(std::size_t signal) {
    // Only the signal period is free, so it is the only one checked; the fixed 12/26 pair needs no
    // check.
    TOLVEX_TRY(check_period(signal));
    return MacdFix(signal);
  }

 private:
  // The two periods still size the stages, and the fixed rates are passed beside them rather than
  // derived from them.
  static constexpr std::size_t kFast = 12;
  static constexpr std::size_t kSlow = 26;
  static constexpr double kFastAlpha = 0.15;
  static constexpr double kSlowAlpha = 0.075;

  // The signal stage gets only its period and no explicit rate, unlike the fixed pair.
  explicit MacdFix(std::size_t signal)
      : CloseMacd(MacdStage(EmaStage(kFast, kFastAlpha), EmaStage(kSlow, kSlowAlpha),
                            EmaStage(signal))) {}
};

}  // namespace tolvex
