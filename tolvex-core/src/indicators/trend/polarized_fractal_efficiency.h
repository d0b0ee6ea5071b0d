// Polarized fractal efficiency: the straight-line distance from the close
// n bars back against the length of the path the closes took (each step one
// bar wide), in percent and signed by the direction of the move, then
// smoothed by an EMA of length m. First value on close n + m.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class PolarizedFractalEfficiency final : public CloseDriven<PolarizedFractalEfficiency> {
 public:
  static Result<PolarizedFractalEfficiency, IndicatorError> create(std::size_t n, std::size_t m) {
    TOLVEX_TRY(check_period(n));
    TOLVEX_TRY(check_period(m));
    return PolarizedFractalEfficiency(n, m);
  }

  std::optional<double> push(double x) {
    if (closes_.window().size() > 0) {
      const double dx = x - closes_.newest();
      steps_.push(std::sqrt(std::fma(dx, dx, 1.0)));
    }
    closes_.push(x);
    if (!closes_.is_full()) return std::nullopt;
    const double d = x - closes_.lagged();
    const double sign = d > 0 ? 100.0 : (d < 0 ? -100.0 : 0.0);
    const double raw = std::sqrt(std::fma(d, d, n_squared_)) * sign / steps_.sum();
    if (!std::isfinite(raw)) return std::nullopt;
    return ema_.push(raw);
  }
  std::size_t warmup() const override { return steps_.capacity() + ema_.period(); }

 private:
  PolarizedFractalEfficiency(std::size_t n, std::size_t m)
      : steps_(n),
        closes_(n),
        ema_(m),
        n_squared_(static_cast<double>(n) * static_cast<double>(n)) {}

  SumWindow steps_;
  LagWindow closes_;
  EmaStage ema_;
  double n_squared_;
};

}  // namespace tolvex
