// Ehlers' universal oscillator: the two-step half change ("white noise")
// through a super smoother, normalised by a slowly decaying peak, -1 .. 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/super_smoother_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class UniversalOscillator final : public CloseDriven<UniversalOscillator> {
 public:
  static Result<UniversalOscillator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return UniversalOscillator(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return 3; }

 private:
  explicit UniversalOscillator(std::size_t n) : closes_(2), filter_(n) {}
  LagWindow closes_;
  SuperSmootherStage filter_;
  double peak_ = 0.0;
};

}  // namespace tolvex
