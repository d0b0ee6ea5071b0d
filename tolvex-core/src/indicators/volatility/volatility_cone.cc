/*
 * Each positive close yields a log return. The sample standard deviation of the last w returns is
 * the current volatility, which joins a lookback-wide sorted window. Once both windows are full,
 * each close publishes the five fields read from that sorted window.
 */
#include "indicators/volatility/volatility_cone.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

Result<VolatilityCone, IndicatorError> VolatilityCone::create(std::size_t w, std::size_t lookback) {
  if (w == 0 || lookback == 0) return err(IndicatorError::period_zero());
  if (w == 1 || lookback == 1)
    return err(
        IndicatorError::invalid_period("volatility cone window and lookback must both be >= 2"));
  TOLVEX_TRY(check_period(w));
  TOLVEX_TRY(check_period(lookback));
  return VolatilityCone(w, lookback);
}

std::optional<double> VolatilityCone::push(double close) {
  // A non-positive close leaves every window untouched and returns the first published field, or
  // nothing before anything is published.
  if (close <= 0.0) {
    if (outputs_.empty()) return std::nullopt;
    return outputs_[0].value;
  }
  auto r = log_return_.push(close);
  if (!r) return std::nullopt;
  returns_.push(*r);
  if (!returns_.is_full()) return std::nullopt;
  double vol = std::sqrt(returns_.sample_variance());
  vols_.push(vol);
  if (!vols_.is_full()) return std::nullopt;
  const std::vector<double>& sorted = vols_.sorted();
  std::size_t n = sorted.size();
  // For lookback 4 and sorted {1, 2, 3, 5}, the median is midpoint(2, 3) = 2.5.
  double median = n % 2 == 1 ? sorted[n / 2] : midpoint(sorted[n / 2 - 1], sorted[n / 2]);
  // The sorted order refines numeric order, so the values <= vol are a prefix.
  auto at_or_below = std::upper_bound(sorted.begin(), sorted.end(), vol,
                                      [](double a, double b) { return a < b; }) -
                     sorted.begin();
  // vol is already in the window, so the share is above 0: vol 3 in {1, 2, 3, 5} gives 3 / 4 * 100
  // = 75.
  double percentile = static_cast<double>(at_or_below) / static_cast<double>(n) * 100.0;
  return publish({{"current", vol},
                  {"min", sorted.front()},
                  {"median", median},
                  {"max", sorted.back()},
                  {"percentile", percentile}});
}

}  // namespace tolvex
