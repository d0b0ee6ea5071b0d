/*
 * Implements TdDeMarker::push, pairing each bar with the one before it.
 */
#include "indicators/demark/td_de_marker.h"

#include <algorithm>

namespace tolvex {

std::optional<double> TdDeMarker::push(const Candle& bar) {
  // The first bar only becomes the reference, so terms start with the second and the first value
  // comes on bar n + 1.
  if (!prev_) {
    prev_ = bar;
    return std::nullopt;
  }
  const double de_max = std::max(bar.high - prev_->high, 0.0);
  const double de_min = std::max(prev_->low - bar.low, 0.0);
  terms_.push(de_max, de_min);
  prev_ = bar;
  if (!terms_.is_full()) return std::nullopt;
  const auto [up, down] = terms_.sums();
  const double n = static_cast<double>(n_);
  const double a = up / n;
  const double b = down / n;
  if (a + b == 0.0) return 0.5;
  return a / (a + b);
}

}  // namespace tolvex
