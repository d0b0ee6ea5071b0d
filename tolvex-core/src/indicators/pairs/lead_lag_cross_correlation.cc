/*
 * On every full ring, centres the close's window once, at ring offset max_lag, into dx_ and sxx_.
 * correlation_at then slides the reference window over ring offsets 0 to 2 * max_lag and recentres
 * it each time. Offset max_lag is lag 0, so with window 3 and max_lag 2 the ring holds 7 pairs,
 * and the offsets are tried in the order 2, 1, 3, 0, 4. dx_ and sxx_ must be filled before any
 * correlation_at call.
 */
#include "indicators/pairs/lead_lag_cross_correlation.h"

#include <cmath>

#include "indicators/common/co_moment_ratios.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/storage_rules.h"

namespace tolvex {

Result<LeadLagCrossCorrelation, IndicatorError> LeadLagCrossCorrelation::create(
    std::size_t window, std::size_t max_lag) {
  TOLVEX_TRY(check_min_period(window, 2, "lead-lag cross-correlation needs window >= 2"));
  if (max_lag < 1)
    return err(IndicatorError::invalid_period("lead-lag cross-correlation needs max_lag >= 1"));
  // The ring holds window + 2 * max_lag pairs, and that count must be storable.
  TOLVEX_TRY(check_storable(saturating_add_mul(window, 2, max_lag)));
  return LeadLagCrossCorrelation(window, max_lag);
}

std::optional<double> LeadLagCrossCorrelation::push(double x, double y) {
  if (size_on_fill(y_, ring_.size(), ring_.capacity())) dx_.resize(window_);
  ring_.push(PairInput{x, y});
  if (!ring_.is_full()) return std::nullopt;
  std::size_t k = 0;
  ring_.for_each([&](const PairInput& p) { y_[k++] = p.y; });
  // The close's window is the same for every lag: centre it once. A flat
  // window is centred on its own value, so that it is exactly 0.
  const double x0 = ring_[max_lag_].x;
  // -0.0 is the exact identity of addition, so the sum keeps a lone value's sign, including a
  // negative zero.
  double sum = -0.0;
  bool flat = true;
  for (std::size_t i = 0; i < window_; ++i) {
    const double v = ring_[max_lag_ + i].x;
    sum += v;
    flat = flat && v == x0;
  }
  const double mean = flat ? x0 : sum / static_cast<double>(window_);
  sxx_ = -0.0;
  for (std::size_t i = 0; i < window_; ++i) {
    dx_[i] = ring_[max_lag_ + i].x - mean;
    sxx_ += dx_[i] * dx_[i];
  }
  double best = correlation_at(max_lag_);
  for (std::size_t i = 1; i <= max_lag_; ++i) {
    for (std::size_t lag : {max_lag_ - i, max_lag_ + i}) {
      const double c = correlation_at(lag);
      // The signed correlation is kept, compared by magnitude; a NaN never replaces the current
      // best.
      if (std::fabs(c) > std::fabs(best)) best = c;
    }
  }
  return publish({{"correlation", best}});
}

double LeadLagCrossCorrelation::correlation_at(std::size_t k) const {
  const double* y = y_.data() + k;
  const double y0 = y[0];
  double sum = -0.0;
  bool flat = true;
  for (std::size_t i = 0; i < window_; ++i) {
    sum += y[i];
    flat = flat && y[i] == y0;
  }
  const double mean = flat ? y0 : sum / static_cast<double>(window_);
  double syy = -0.0;
  double sxy = -0.0;
  for (std::size_t i = 0; i < window_; ++i) {
    const double dy = y[i] - mean;
    syy += dy * dy;
    sxy += dx_[i] * dy;
  }
  const double n = static_cast<double>(window_);
  // Population moments, each divided by the window length.
  return clamped_correlation(sxy / n, sxx_ / n, syy / n);
}

}  // namespace tolvex
