/*
 * Computes Kaufman's adaptive average over a lag window of n + 1 closes. Net change divided by
 * summed absolute steps gives the efficiency ratio, which moves the smoothing constant between
 * slow and fast.
 */
#include "indicators/moving_averages/kama.h"

#include <cmath>

namespace tolvex {

std::optional<double> Kama::push(double x) {
  lag_.push(x);
  if (!lag_.is_full()) return std::nullopt;
  const FifoWindow<double>& w = lag_.window();
  double oldest = w.oldest();
  double change = std::fabs(x - oldest);
  double volatility = -0.0;
  // n + 1 closes give n steps, at indices 1 to n.
  for (std::size_t i = 1; i <= n_; ++i) volatility += std::fabs(w[i] - w[i - 1]);
  // A flat window gives er 0, so the slowest constant applies. With fast 2 and slow 30, the
  // squared constant runs from about 0.0042 to about 0.444.
  double er = volatility == 0 ? 0.0 : change / volatility;
  double sc = slow_ + er * (fast_ - slow_);
  double prev = value_ ? *value_ : oldest;
  value_ = prev + (sc * sc) * (x - prev);
  return value_;
}

}  // namespace tolvex
