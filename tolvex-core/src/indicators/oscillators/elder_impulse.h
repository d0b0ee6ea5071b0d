// Elder impulse: +1 when both an EMA of the close and the MACD histogram
// rose since the previous step, -1 when both fell, 0 otherwise.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ElderImpulse final : public CloseDriven<ElderImpulse> {
 public:
  static Result<ElderImpulse, IndicatorError> create(std::size_t ema, std::size_t fast,
                                                     std::size_t slow, std::size_t signal) {
    TOLVEX_TRY(check_period(ema));
    TOLVEX_TRY(MacdStage::check(fast, slow, signal));
    return ElderImpulse(EmaStage(ema), MacdStage(EmaStage(fast), EmaStage(slow), EmaStage(signal)));
  }

  std::optional<double> push(double x);
  // The first comparison needs a previous value of both lines.
  std::size_t warmup() const override { return std::max(ema_.period(), macd_.warmup()) + 1; }

 private:
  ElderImpulse(EmaStage ema, MacdStage macd) : ema_(ema), macd_(macd) {}
  EmaStage ema_;
  MacdStage macd_;
  std::optional<double> prev_ema_;
  std::optional<double> prev_hist_;
};

}  // namespace tolvex
