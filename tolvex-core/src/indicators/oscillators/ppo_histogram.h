// The percentage price oscillator minus its exponential signal line.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/oscillators/ppo.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class PpoHistogram final : public CloseDriven<PpoHistogram> {
 public:
  static Result<PpoHistogram, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                     std::size_t signal) {
    // The signal period is checked before the fast/slow rules, so a bad signal is the error
    // reported when several periods are wrong.
    TOLVEX_TRY(check_period(signal));
    TOLVEX_TRY(PpoStage::check(fast, slow));
    return PpoHistogram(fast, slow, signal);
  }

  std::optional<double> push(double x) {
    auto ppo = ppo_.push(x);
    // A non-finite percentage, for example from a tiny slow average, never reaches the signal
    // stage.
    if (!ppo || !std::isfinite(*ppo)) return std::nullopt;
    auto sig = signal_.push(*ppo);
    if (!sig) return std::nullopt;
    return *ppo - *sig;
  }
  // The slow period for the first percentage plus signal - 1 more; 12/26/9 gives 34.
  std::size_t warmup() const override { return ppo_.warmup() + signal_.period() - 1; }

 private:
  PpoHistogram(std::size_t fast, std::size_t slow, std::size_t signal)
      : ppo_(fast, slow), signal_(signal) {}
  PpoStage ppo_;
  EmaStage signal_;
};

}  // namespace tolvex
