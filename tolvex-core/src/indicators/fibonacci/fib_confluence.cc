#include "indicators/fibonacci/fib_confluence.h"

#include <algorithm>
#include <cmath>

namespace tolvex {
namespace {

// y lies in the cluster of x: within 3 % of the larger magnitude. The
// smallest normal double as a floor keeps levels at exactly zero together
// instead of comparing with a zero bound.
bool clusters(double x, double y) {
  constexpr double kTiny = 2.2250738585072014e-308;
  return std::fabs(y - x) <= 0.03 * std::max({std::fabs(y), std::fabs(x), kTiny});
}

// The levels of the cluster of x, each scaled by `scale`, summed in list
// order from -0.0, which adds nothing to the first level.
double cluster_sum(const double* levels, std::size_t count, double x, double scale) {
  double sum = -0.0;
  for (std::size_t j = 0; j < count; ++j)
    if (clusters(x, levels[j])) sum += levels[j] * scale;
  return sum;
}

}  // namespace

Confluence best_confluence(const double* levels, std::size_t count) {
  std::size_t best = 0;
  std::size_t best_size = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t size = 0;
    for (std::size_t j = 0; j < count; ++j)
      if (clusters(levels[i], levels[j])) ++size;
    if (size >= best_size) {
      best_size = size;
      best = i;
    }
  }
  const double size = static_cast<double>(best_size);
  const double sum = cluster_sum(levels, count, levels[best], 1.0);
  if (!std::isinf(sum)) return Confluence{sum / size, best_size};
  // Finite levels near the largest double can add up beyond it although
  // their mean cannot. Every level of a cluster lies within 3 % of the one
  // that gathered it, so all of them are that large, scaling them by a power
  // of two is exact, and the mean comes out as an unbounded sum would give.
  constexpr double kScale = 16;
  return Confluence{cluster_sum(levels, count, levels[best], 1 / kScale) / size * kScale,
                    best_size};
}

std::optional<double> FibConfluence::push(const Candle& bar) {
  const bool appended = swings_.push(bar.high, bar.low);
  const std::size_t n = swings_.size();
  if (n < 3) return std::nullopt;
  // The levels depend on the swing points alone, so the cluster search
  // (every level against every other) runs only when a point is added.
  if (appended) {
    std::size_t count = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
      const double from = swings_[k].price;
      const double to = swings_[k + 1].price;
      for (double r : {0.382, 0.5, 0.618}) levels_[count++] = to + (from - to) * r;
    }
    best_ = best_confluence(levels_.data(), count);
  }
  return publish({{"price", best_.price}, {"strength", static_cast<double>(best_.strength)}});
}

}  // namespace tolvex
