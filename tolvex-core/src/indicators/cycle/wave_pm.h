// WavePM: how large the recent a-bar price swings are against their own
// running variance, mapped into [0, 100) and smoothed over b.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class WavePm final : public CloseDriven<WavePm> {
 public:
  static Result<WavePm, IndicatorError> create(std::size_t a, std::size_t b) {
    TOLVEX_TRY(check_period(a));
    TOLVEX_TRY(check_period(b));
    return WavePm(a, b);
  }

  std::optional<double> push(double x) {
    closes_.push(x);
    if (!closes_.is_full()) return std::nullopt;
    const double d = x - closes_.lagged();
    const double q = d * d;
    // An overflowing swing is not fed on, or the variance would stay
    // infinite for good.
    if (!std::isfinite(q)) return std::nullopt;
    const std::optional<double> v = variance_.push(q);
    if (!v) return std::nullopt;
    const double m = *v > 0 ? 1 - std::exp(-q / (*v * 2)) : 0.0;
    if (!std::isfinite(m)) return std::nullopt;
    const std::optional<double> p = power_.push(m);
    if (!p) return std::nullopt;
    return *p * 100;
  }
  std::size_t warmup() const override { return power_.period() + 2 * variance_.period() - 1; }

 private:
  WavePm(std::size_t a, std::size_t b) : closes_(a), variance_(a), power_(b) {}
  LagWindow closes_;
  EmaStage variance_;
  EmaStage power_;
};

}  // namespace tolvex
