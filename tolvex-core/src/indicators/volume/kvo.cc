#include "indicators/volume/kvo.h"

#include <cmath>

namespace tolvex {

std::optional<double> Kvo::push(const Candle& bar) {
  const double dm = bar.high - bar.low;
  const double sum = bar.high + bar.low + bar.close;
  if (!has_prev_) {
    has_prev_ = true;
    prev_dm_ = dm;
    prev_sum_ = sum;
    return std::nullopt;
  }
  double trend = trend_;
  if (sum > prev_sum_) trend = 1.0;
  if (sum < prev_sum_) trend = -1.0;
  // The range accumulates while the trend holds and restarts from the
  // previous bar's range when it turns.
  const double cm = (trend != 0 && trend == trend_) ? cm_ + dm : prev_dm_ + dm;
  const double vf = cm == 0 ? 0.0 : bar.volume * std::fabs(2 * (dm / cm - 1)) * trend * 100;
  prev_dm_ = dm;
  prev_sum_ = sum;
  trend_ = trend;
  cm_ = cm;
  // A force that overflowed is kept out of the averages; the trend state
  // above still follows the bar.
  if (!std::isfinite(vf)) return std::nullopt;
  const std::optional<double> fast = fast_.push(vf);
  const std::optional<double> slow = slow_.push(vf);
  if (!fast || !slow) return std::nullopt;
  return *fast - *slow;
}

}  // namespace tolvex
