/*
 * Outputs the close n / 2 + 1 steps back minus the mean of the last n closes, whose running sum is
 * rebuilt from the window every n pushes.
 */
#include "indicators/momentum/dpo.h"

#include <algorithm>

namespace tolvex {

// At least n / 2 + 2 slots, so back(shift_) stays inside the window; n = 2 gives capacity 3.
Dpo::Dpo(std::size_t n) : n_(n), shift_(n / 2 + 1), closes_(std::max(n, n / 2 + 2)) {}

std::optional<double> Dpo::push(double x) {
  // The close that leaves the last n when x arrives.
  if (closes_.size() >= n_) sum_ -= closes_.back(n_ - 1);
  closes_.push(x);
  sum_ += x;
  if (++updates_ >= n_) {
    updates_ = 0;
    double s = -0.0;
    std::size_t held = std::min(n_, closes_.size());
    for (std::size_t age = held; age-- > 0;) s += closes_.back(age);
    sum_ = s;
  }
  if (!closes_.is_full()) return std::nullopt;
  return closes_.back(shift_) - sum_ / static_cast<double>(n_);
}

}  // namespace tolvex
