// Ehlers' roofing filter as a stage: a one-pole high-pass that removes the
// trend, then a super smoother that removes the noise. Shared by the
// roofing filter, the Ehlers stochastic and the autocorrelation periodogram.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/super_smoother_stage.h"

namespace tolvex {

// alpha of the one-pole high-pass with cut-off period `period`.
inline double roofing_alpha(double period) {
  constexpr double kTwoPi = 6.283185307179586;
  const double w = kTwoPi / period;
  return (std::cos(w) + std::sin(w) - 1) / std::cos(w);
}

class RoofingStage {
 public:
  RoofingStage(double alpha, SuperSmootherStage smoother)
      : k_hp_(1 - alpha), k_x_(1 - alpha / 2), smoother_(smoother) {}

  // Feeds one finite close. The close and the high-pass value are kept
  // either way; a high-pass value that is not finite gives nothing and
  // does not reach the smoother, whose history stays usable.
  std::optional<double> push(double x) {
    double hp = 0;
    if (seen_) hp = k_hp_ * hp1_ + (x - x1_) * k_x_;
    seen_ = true;
    x1_ = x;
    hp1_ = hp;
    if (!std::isfinite(hp)) return std::nullopt;
    return smoother_.push(hp);
  }

 private:
  double k_hp_, k_x_;
  SuperSmootherStage smoother_;
  bool seen_ = false;
  double x1_ = 0;
  double hp1_ = 0;
};

// The roofing stage with the constants of the length-48 high-pass and the
// length-10 smoother as published, used where the lengths are fixed.
inline constexpr double kRoofing48Alpha = 0.1230235370072432;
inline SuperSmootherStage roofing_smoother10() {
  return SuperSmootherStage::with_coefficients(0.2531948016118099, 1.1580458998309644,
                                               -0.4112407014427743);
}

}  // namespace tolvex
