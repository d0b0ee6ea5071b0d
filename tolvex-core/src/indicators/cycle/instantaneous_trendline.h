// Ehlers' instantaneous trendline: a two-pole filter whose lag cancels at
// the cycle of length n. The first six closes give a plain weighted mean,
// which seeds the recursion.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class InstantaneousTrendline final : public CloseDriven<InstantaneousTrendline> {
 public:
  static Result<InstantaneousTrendline, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return InstantaneousTrendline(n);
  }

  std::optional<double> push(double x) {
    double it;
    if (count_ < 6) {
      const double x1 = count_ >= 1 ? x1_ : x;
      const double x2 = count_ >= 2 ? x2_ : x;
      it = (x2 + (x + 2 * x1)) * 0.25;
      ++count_;
    } else {
      it = x1_ * k_x1_ + x * k_x_ - x2_ * k_x2_ + k_it1_ * it1_ - k_it2_ * it2_;
    }
    x2_ = x1_;
    x1_ = x;
    it2_ = it1_;
    it1_ = it;
    return it;
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit InstantaneousTrendline(std::size_t n) {
    const double a = 2 / (static_cast<double>(n) + 1);
    k_x1_ = a * (a * 0.5);
    k_x_ = a - a * a * 0.25;
    k_x2_ = a - a * (a * 0.75);
    k_it1_ = (1 - a) * 2;
    k_it2_ = (1 - a) * (1 - a);
  }
  double k_x1_, k_x_, k_x2_, k_it1_, k_it2_;
  std::size_t count_ = 0;
  double x1_ = 0, x2_ = 0;
  double it1_ = 0, it2_ = 0;
};

}  // namespace tolvex
