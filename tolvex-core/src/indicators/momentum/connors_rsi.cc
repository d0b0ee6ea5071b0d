/*
 * Averages three 0 .. 100 readings: an RSI of the close, an RSI of the signed up/down streak, and
 * the percent rank of the latest return, returning nothing until all three exist.
 */
#include "indicators/momentum/connors_rsi.h"

#include <algorithm>

namespace tolvex {

std::size_t ConnorsRsi::warmup() const {
  return std::max({close_rsi_.period() + 1, streak_rsi_.period() + 2, returns_.capacity() + 1});
}

std::optional<double> ConnorsRsi::push(double x) {
  auto r1 = close_rsi_.push(x);
  if (!prev_) {
    prev_ = x;
    return std::nullopt;
  }
  double p = *prev_;
  if (x > p)
    streak_ = std::max(streak_, 0.0) + 1.0;
  else if (x < p)
    streak_ = std::min(streak_, 0.0) - 1.0;
  else
    streak_ = 0.0;
  auto r2 = streak_rsi_.push(streak_);
  // A zero previous close adds no return, which delays the rank.
  if (p != 0.0) returns_.push((x - p) / p);
  prev_ = x;
  if (!returns_.is_full()) return std::nullopt;
  double newest = returns_.newest();
  std::size_t below = 0;
  // Only strictly lower returns count, so 4 lower out of n = 10 gives 40.
  returns_.for_each([&](double r) { below += r < newest; });
  double pct = static_cast<double>(below) * 100.0 / static_cast<double>(returns_.capacity());
  if (!r1 || !r2) return std::nullopt;
  return (*r1 + *r2 + pct) / 3.0;
}

}  // namespace tolvex
