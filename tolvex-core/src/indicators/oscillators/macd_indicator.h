// Moving average convergence/divergence of the close: the MACD line, its
// signal average and their difference.
#pragma once

#include <cstddef>

#include "errors.h"
#include "indicators/common/ema_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "result.h"

namespace tolvex {

class MacdIndicator final : public CloseMacd<MacdIndicator> {
 public:
  static Result<MacdIndicator, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                      std::size_t signal) {
    TOLVEX_TRY(MacdStage::check(fast, slow, signal));
    return MacdIndicator(MacdStage(EmaStage(fast), EmaStage(slow), EmaStage(signal)));
  }

 private:
  explicit MacdIndicator(MacdStage s) : CloseMacd(s) {}
};

}  // namespace tolvex
