/*
 * Updates the pair sum as returns enter and leave the window, and re-sums it from the window after
 * every n added pairs.
 */
#include "indicators/volatility/bipower_variation.h"

#include <cmath>

#include "indicators/common/non_negative.h"

namespace tolvex {

namespace {
constexpr double kHalfPi = 1.5707963267948966;
}

void BipowerVariation::resum() {
  double s = -0.0;
  for (std::size_t i = 1; i < returns_.size(); ++i) s += std::fabs(returns_[i] * returns_[i - 1]);
  sum_ = s;
}

std::optional<double> BipowerVariation::push(double close) {
  auto r = log_return_.feed(close);
  if (!r) return std::nullopt;
  if (returns_.is_full()) {
    double oldest = returns_.pop_front();
    // Subtracts the pair the evicted return formed with the return that is now oldest.
    sum_ -= std::fabs(oldest * returns_.oldest());
  }
  if (!returns_.empty()) {
    sum_ += std::fabs(*r * returns_.newest());
    ++added_;
  }
  returns_.push(*r);
  if (added_ >= returns_.capacity()) {
    resum();
    added_ = 0;
  }
  // With n returns held there are n - 1 pairs.
  if (!returns_.is_full()) return std::nullopt;
  return non_negative(sum_) * kHalfPi;
}

}  // namespace tolvex
