/*
 * Computes TD REI per bar. The first eight bars only fill the ring. After that, each bar's high
 * and low moves against the bar two back always add to the absolute total, but add to the net only
 * when an overlap qualifier holds.
 */
#include "indicators/demark/td_rei.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

std::optional<double> TdRei::push(const Candle& bar) {
  if (!ring_.is_full()) {
    ring_.push(bar);
    return std::nullopt;
  }
  // The bar k bars ago; the current bar has not joined the ring yet.
  auto ago = [&](std::size_t k) -> const Candle& { return ring_.back(k - 1); };
  const Candle& b2 = ago(2);
  const Candle& b5 = ago(5);
  const Candle& b6 = ago(6);
  const Candle& b7 = ago(7);
  const Candle& b8 = ago(8);
  const bool overlaps_now =
      (bar.high >= b5.low || bar.high >= b6.low) && (bar.low <= b5.high || bar.low <= b6.high);
  const bool overlapped_then =
      (b2.high >= b7.close || b2.high >= b8.close) && (b2.low <= b7.close || b2.low <= b8.close);
  const double up = bar.high - b2.high;
  const double down = bar.low - b2.low;
  const double signed_term = overlaps_now || overlapped_then ? up + down : 0.0;
  const double absolute_term = std::fabs(up) + std::fabs(down);
  terms_.push(signed_term, absolute_term);
  // The bar is pushed after the terms, so ago(k) above still counts back from the bar before this
  // one.
  ring_.push(bar);
  if (!terms_.is_full()) return std::nullopt;
  const auto [net, total] = terms_.sums();
  // A window with no high or low movement gives 0 instead of dividing by zero.
  if (total == 0.0) return 0.0;
  return std::clamp(net * 100.0 / total, -100.0, 100.0);
}

}  // namespace tolvex
