/*
 * Updates Roll's spread per trade from a window of the last n price changes, recentred on the
 * window's exact mean each time it is full.
 */
#include "indicators/microstructure/roll_measure.h"

#include <cmath>

namespace tolvex {

std::optional<double> RollMeasure::push(const TradePrint& t) {
  const double p = t.price;
  // The first trade only sets the reference price, so n changes need n + 1 trades.
  if (!has_prev_) {
    prev_ = p;
    has_prev_ = true;
    return std::nullopt;
  }
  changes_.push(p - prev_);
  prev_ = p;
  if (!changes_.is_full()) return std::nullopt;

  const double n = static_cast<double>(changes_.capacity());
  double sum = 0.0;
  changes_.for_each([&sum](double d) { sum += d; });
  const double mean = sum / n;
  double pairs = 0.0;
  double before = 0.0;
  bool first = true;
  changes_.for_each([&](double d) {
    const double deviation = d - mean;
    if (!first) pairs += before * deviation;
    before = deviation;
    first = false;
  });
  // n changes form n - 1 adjacent pairs.
  const double c = pairs / (n - 1.0);
  if (c < 0.0) return 2.0 * std::sqrt(-c);
  // A NaN autocovariance (overflowing changes) is shown, not hidden as 0.
  if (std::isnan(c)) return c;
  return 0.0;
}

}  // namespace tolvex
