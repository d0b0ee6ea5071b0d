/*
 * Computes a raw stochastic from the window's highest high and lowest low, smooths it through two
 * chained EMAs, and publishes both.
 */
#include "indicators/oscillators/kase_permission_stochastic.h"

#include <cmath>

namespace tolvex {

std::optional<double> KasePermissionStochastic::push(const Candle& bar) {
  double hh = highs_.push(bar.high);
  double ll = lows_.push(bar.low);
  if (!highs_.is_full()) return std::nullopt;
  // A flat window, where hh equals ll, gives 50 instead of dividing by zero.
  double raw = ll < hh ? (bar.close - ll) * 100.0 / (hh - ll) : 50.0;
  if (!std::isfinite(raw)) return std::nullopt;
  auto fast = fast_.push(raw);
  if (!fast) return std::nullopt;
  auto slow = slow_.push(*fast);
  if (!slow) return std::nullopt;
  return publish({{"fast", *fast}, {"slow", *slow}});
}

}  // namespace tolvex
