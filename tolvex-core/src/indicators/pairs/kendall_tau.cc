/*
 * Keeps Kendall's counts incremental. Before a new pair enters, the oldest pair's comparisons with
 * the pairs remaining are subtracted, and then the new pair's comparisons with the held pairs are
 * added.
 */
#include "indicators/pairs/kendall_tau.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

void KendallTau::count(const PairInput& p, int64_t sign) {
  int64_t c = 0, d = 0, tx = 0, ty = 0;
  ring_.for_each([&](const PairInput& q) {
    const bool x_tie = p.x == q.x;
    const bool y_tie = p.y == q.y;
    tx += x_tie;
    ty += y_tie;
    // A pair tied in either series is counted in the ties but never as concordant or discordant.
    if (x_tie || y_tie) return;
    if ((p.x < q.x) == (p.y < q.y))
      ++c;
    else
      ++d;
  });
  concordant_ += sign * c;
  discordant_ += sign * d;
  ties_x_ += sign * tx;
  ties_y_ += sign * ty;
}

std::optional<double> KendallTau::push(double x, double y) {
  // Counting the new pair before pushing it keeps it from being compared with itself.
  if (ring_.is_full()) count(ring_.pop_front(), -1);
  const PairInput p{x, y};
  count(p, 1);
  ring_.push(p);
  if (!ring_.is_full()) return std::nullopt;
  const double n = static_cast<double>(ring_.size());
  const double pairs = n * (n - 1.0) / 2.0;
  // In doubles: for long windows the product overflows 64-bit integers.
  const double product =
      (pairs - static_cast<double>(ties_x_)) * (pairs - static_cast<double>(ties_y_));
  if (product == 0.0) return 0.0;
  const double tau = static_cast<double>(concordant_ - discordant_) / std::sqrt(product);
  return std::clamp(tau, -1.0, 1.0);
}

}  // namespace tolvex
