// Ehlers' even better sinewave: a one-pole high-pass of period a, super
// smoothed over b, then the mean of its last three values over their root
// mean square, in [-1, 1].
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/super_smoother_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class EvenBetterSinewave final : public CloseDriven<EvenBetterSinewave> {
 public:
  // The high-pass period only sets a coefficient, so it has no upper bound.
  static Result<EvenBetterSinewave, IndicatorError> create(std::size_t hp, std::size_t smooth) {
    if (hp == 0 || smooth == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_period(smooth));
    return EvenBetterSinewave(hp, smooth);
  }

  std::optional<double> push(double x) {
    double hp = 0;
    if (seen_) hp = alpha1_ * hp1_ + (x - x1_) * k_x_;
    seen_ = true;
    x1_ = x;
    hp1_ = hp;
    if (!std::isfinite(hp)) return std::nullopt;
    const double filt = smoother_.push(hp);
    std::optional<double> out;
    if (filts_ >= 2) {
      const double wave = (f2_ + (filt + f1_)) / 3;
      const double pwr = (f2_ * f2_ + (filt * filt + f1_ * f1_)) / 3;
      // However small, a decaying swing on a still close keeps its shape:
      // the ratio holds steady until the filter underflows to 0.
      out = pwr > 0 ? std::clamp(wave / std::sqrt(pwr), -1.0, 1.0) : 0.0;
    } else {
      ++filts_;
    }
    f2_ = f1_;
    f1_ = filt;
    return out;
  }
  std::size_t warmup() const override { return 3; }

 private:
  EvenBetterSinewave(std::size_t hp, std::size_t smooth) : smoother_(smooth) {
    constexpr double kTwoPi = 6.283185307179586;
    const double w = kTwoPi / static_cast<double>(hp);
    alpha1_ = (1 - std::sin(w)) / std::cos(w);
    k_x_ = (alpha1_ + 1) * 0.5;
  }
  double alpha1_, k_x_;
  SuperSmootherStage smoother_;
  bool seen_ = false;
  double x1_ = 0;
  double hp1_ = 0;
  std::size_t filts_ = 0;
  double f1_ = 0, f2_ = 0;
};

}  // namespace tolvex
