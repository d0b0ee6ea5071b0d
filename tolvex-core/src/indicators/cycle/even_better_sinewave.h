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
      // The ratio does not depend on the scale of the three values, but
      // their squares underflow long before they do (on a still close the
      // swing decays geometrically) and overflow on huge closes. Scaling
      // by a power of two is exact, so where the squares are representable
      // this is the plain ratio to the bit, and elsewhere it stays the
      // ratio instead of rounding noise.
      const double top = std::max({std::fabs(f2_), std::fabs(filt), std::fabs(f1_)});
      const int e = top > 0 && std::isfinite(top) ? std::ilogb(top) : 0;
      const double g0 = std::ldexp(filt, -e), g1 = std::ldexp(f1_, -e), g2 = std::ldexp(f2_, -e);
      const double wave = (g2 + (g0 + g1)) / 3;
      const double pwr = (g2 * g2 + (g0 * g0 + g1 * g1)) / 3;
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
