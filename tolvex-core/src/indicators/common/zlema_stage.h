// Zero-lag exponential average: the EMA stage runs on 2x - x[L] with the
// lag L = (n - 1) / 2, so its first value comes on input n + L.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/ema_stage.h"
#include "window.h"

namespace tolvex {

class ZlemaStage {
 public:
  explicit ZlemaStage(std::size_t n) : lag_((n - 1) / 2), lag_len_((n - 1) / 2), ema_(n) {}

  // Feeds one finite value.
  std::optional<double> push(double x) {
    lag_.push(x);
    if (!lag_.is_full()) return std::nullopt;
    double adjusted = std::fma(x, 2.0, -lag_.lagged());
    if (!std::isfinite(adjusted)) return std::nullopt;
    return ema_.push(adjusted);
  }
  std::size_t warmup() const { return ema_.period() + lag_len_; }

 private:
  LagWindow lag_;
  std::size_t lag_len_;
  EmaStage ema_;
};

}  // namespace tolvex
