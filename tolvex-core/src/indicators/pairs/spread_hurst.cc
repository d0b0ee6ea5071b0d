/*
 * Each push with a full window estimates the spread's Hurst exponent by regressing log mean
 * squared difference on log lag. The scratch buffers are sized on the push that fills the ring.
 */
#include "indicators/pairs/spread_hurst.h"

#include <algorithm>
#include <cmath>

#include "indicators/pairs/two_pass_moments.h"

namespace tolvex {

std::optional<double> SpreadHurst::push(double x, double y) {
  const std::size_t n = spreads_.capacity();
  if (size_on_fill(s_, spreads_.size(), n)) {
    // There is one slot per lag, tau = 1 .. n/4, so 16 slots for n = 64.
    log_tau_.resize(n / 4);
    log_msd_.resize(n / 4);
  }
  spreads_.push(x - y);
  if (!spreads_.is_full()) return std::nullopt;
  std::size_t k = 0;
  spreads_.for_each([&](double v) { s_[k++] = v; });
  std::size_t points = 0;
  for (std::size_t tau = 1; tau <= n / 4; ++tau) {
    double sum = 0.0;
    for (std::size_t i = 0; i + tau < n; ++i) {
      const double d = s_[i + tau] - s_[i];
      sum += d * d;
    }
    const double msd = sum / static_cast<double>(n - tau);
    // A lag whose MSD is zero or NaN has no finite log and is dropped.
    if (!(msd > 0.0)) continue;
    log_tau_[points] = std::log(static_cast<double>(tau));
    log_msd_[points] = std::log(msd);
    ++points;
  }
  if (points < 2) return 0.5;
  const PairMoments m = two_pass_moments(
      points, [&](std::size_t i) { return log_tau_[i]; },
      [&](std::size_t i) { return log_msd_[i]; });
  return std::clamp(m.cov / m.var_u / 2.0, 0.0, 1.0);
}

}  // namespace tolvex
