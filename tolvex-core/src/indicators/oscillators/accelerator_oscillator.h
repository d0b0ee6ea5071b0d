// Accelerator oscillator: the awesome oscillator minus its simple mean.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "indicators/oscillators/awesome_oscillator.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class AcceleratorOscillator final : public BarDriven<AcceleratorOscillator> {
 public:
  static Result<AcceleratorOscillator, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                              std::size_t signal) {
    // The signal period is checked as the third period, so signal 0 fails with period_zero and a
    // large signal fails the window limit.
    TOLVEX_TRY(AwesomeStage::check(fast, slow, signal));
    return AcceleratorOscillator(fast, slow, signal);
  }

  std::optional<double> push(const Candle& bar) {
    auto ao = ao_.push(bar);
    // A non-finite oscillator value is dropped before the signal mean, so it never enters that
    // mean.
    if (!ao || !std::isfinite(*ao)) return std::nullopt;
    auto mean = signal_.push(*ao);
    if (!mean) return std::nullopt;
    return *ao - *mean;
  }
  // The first oscillator value starts the signal mean, which needs signal - 1 more; slow = 34 and
  // signal = 5 give 38.
  std::size_t warmup() const override { return ao_.warmup() + signal_.period() - 1; }

 private:
  AcceleratorOscillator(std::size_t fast, std::size_t slow, std::size_t signal)
      : ao_(fast, slow), signal_(signal) {}
  AwesomeStage ao_;
  SmaStage signal_;
};

}  // namespace tolvex
