// Volume zone oscillator, in percent: the EMA of volume signed by the close's
// direction over the EMA of volume. The first bar only records its close, so
// both averages start with the second bar.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Vzo final : public BarDriven<Vzo> {
 public:
  static Result<Vzo, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Vzo(n);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    double signed_volume = 0.0;
    if (bar.close > prev_close_) signed_volume = bar.volume;
    if (bar.close < prev_close_) signed_volume = -bar.volume;
    prev_close_ = bar.close;
    const std::optional<double> sv = signed_.push(signed_volume);
    const std::optional<double> v = volume_.push(bar.volume);
    if (!sv || !v) return std::nullopt;
    if (*v == 0) return 0.0;
    return 100 * *sv / *v;
  }
  std::size_t warmup() const override { return signed_.period() + 1; }

 private:
  explicit Vzo(std::size_t n) : signed_(n), volume_(n) {}
  EmaStage signed_;
  EmaStage volume_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
