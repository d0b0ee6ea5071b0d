// Ehlers' cybernetic cycle: a two-pole high-pass of a four-bar weighted
// smoothing of the close, seeded by a plain second difference.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class CyberneticCycle final : public CloseDriven<CyberneticCycle> {
 public:
  static Result<CyberneticCycle, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return CyberneticCycle(n);
  }

  std::optional<double> push(double x) {
    const double smooth = count_ >= 3 ? (x3_ + (2 * x2_ + (x + 2 * x1_))) / 6 : x;
    double cycle;
    if (count_ >= 2) {
      cycle = (c1_ * k_c1_ + (s2_ + (smooth - 2 * s1_)) * k_s_) - c2_ * k_c2_;
    } else {
      const double x1 = count_ >= 1 ? x1_ : x;
      const double x2 = count_ >= 2 ? x2_ : x;
      cycle = (x2 + (x - 2 * x1)) * 0.25;
    }
    if (count_ < 3) ++count_;
    x3_ = x2_;
    x2_ = x1_;
    x1_ = x;
    s2_ = s1_;
    s1_ = smooth;
    c2_ = c1_;
    c1_ = cycle;
    return cycle;
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit CyberneticCycle(std::size_t n) {
    const double a = 2 / (static_cast<double>(n) + 1);
    k_c1_ = (1 - a) * 2;
    const double half = 1 - a / 2;
    k_s_ = half * half;
    k_c2_ = (1 - a) * (1 - a);
  }
  double k_c1_, k_s_, k_c2_;
  // Valid closes seen, up to 3: enough to know which history exists.
  std::size_t count_ = 0;
  double x1_ = 0, x2_ = 0, x3_ = 0;
  double s1_ = 0, s2_ = 0;
  double c1_ = 0, c2_ = 0;
};

}  // namespace tolvex
