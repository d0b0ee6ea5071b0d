// Constance Brown's derivative oscillator: the doubly smoothed RSI minus
// its own simple mean.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DerivativeOscillator final : public CloseDriven<DerivativeOscillator> {
 public:
  static Result<DerivativeOscillator, IndicatorError> create(std::size_t a, std::size_t b,
                                                             std::size_t c, std::size_t d) {
    // Zero periods are refused with period_zero before check_period runs on each.
    if (a == 0 || b == 0 || c == 0 || d == 0) return err(IndicatorError::period_zero());
    for (std::size_t p : {a, b, c, d}) TOLVEX_TRY(check_period(p));
    return DerivativeOscillator(a, b, c, d);
  }

  std::optional<double> push(double x) {
    // The RSI is smoothed by two exponential stages in turn, and e is the doubly smoothed value.
    auto e = feed(second_, feed(first_, rsi_.push(x)));
    if (!e) return std::nullopt;
    signal_.push(*e);
    auto mean = signal_.mean();
    // SumWindow gives its mean only once it holds d smoothed values, so nothing is returned before
    // then.
    if (!mean) return std::nullopt;
    return *e - *mean;
  }
  std::size_t warmup() const override {
    // Each stage after the RSI takes its first input on the step its predecessor yields its first
    // value, so one close per stage overlaps: a = 9, b = 5, c = 3, d = 9 gives 24.
    return rsi_.period() + first_.period() + second_.period() + signal_.capacity() - 2;
  }

 private:
  DerivativeOscillator(std::size_t a, std::size_t b, std::size_t c, std::size_t d)
      : rsi_(a), first_(b), second_(c), signal_(d) {}
  RsiStage rsi_;
  EmaStage first_;
  EmaStage second_;
  SumWindow signal_;
};

}  // namespace tolvex
