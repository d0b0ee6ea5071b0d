// Change of the awesome oscillator over c steps.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/oscillators/awesome_oscillator.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AwesomeOscillatorHistogram final : public BarDriven<AwesomeOscillatorHistogram> {
 public:
  static Result<AwesomeOscillatorHistogram, IndicatorError> create(std::size_t fast,
                                                                   std::size_t slow,
                                                                   std::size_t lag) {
    // The lag goes through the same checks as a third period, so lag 0 fails with period_zero.
    TOLVEX_TRY(AwesomeStage::check(fast, slow, lag));
    return AwesomeOscillatorHistogram(fast, slow, lag);
  }

  std::optional<double> push(const Candle& bar) {
    auto ao = ao_.push(bar);
    // Non-finite oscillator values are dropped before the lag window, so the window only ever
    // holds finite values.
    if (!ao || !std::isfinite(*ao)) return std::nullopt;
    lag_.push(*ao);
    // Until the lag window is full there is no earlier value to subtract, so no output is
    // produced.
    if (!lag_.is_full()) return std::nullopt;
    return *ao - lag_.lagged();
  }
  // The first oscillator value plus lag more steps; slow = 34 and lag = 1 give 35.
  std::size_t warmup() const override { return ao_.warmup() + lag_len_; }

 private:
  AwesomeOscillatorHistogram(std::size_t fast, std::size_t slow, std::size_t lag)
      : ao_(fast, slow), lag_(lag), lag_len_(lag) {}
  AwesomeStage ao_;
  LagWindow lag_;
  // Kept only so warmup can report the lag length.
  std::size_t lag_len_;
};

}  // namespace tolvex
