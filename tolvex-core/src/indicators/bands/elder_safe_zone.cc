/*
 * Computes Elder's safe-zone stop. Each bar after the first turns its low and high, set against
 * the previous bar, into downside and upside penetrations, and these feed two windows. Once the
 * windows are full, the stop is placed from the bar's low or high by m times the average, then
 * ratcheted or flipped by the close.
 */
#include "indicators/bands/elder_safe_zone.h"

#include <algorithm>

#include "indicators/bands/band_checks.h"

namespace tolvex {

Result<ElderSafeZone, IndicatorError> ElderSafeZone::create(std::size_t n, double m) {
  TOLVEX_TRY(check_period_multiplier(n, m));
  return ElderSafeZone(n, m);
}

// The oldest value is evicted before the new one is added, so sum and positive cover only the held
// values. With a window of 3 holding 0, 2, 4 (sum 6, positive 2), pushing 1 drops the 0 and gives
// sum 7, positive 3, average 7/3.
void ElderSafeZone::Penetrations::push(double x) {
  if (values.is_full()) {
    double old = values.pop_front();
    sum -= old;
    if (old > 0) --positive;
  }
  values.push(x);
  sum += x;
  if (x > 0) ++positive;
}

std::optional<double> ElderSafeZone::push(const Candle& bar) {
  if (!prev_) {
    prev_ = bar;
    return std::nullopt;
  }
  // Clamping at zero means bars that did not penetrate add nothing to sum and are left out of
  // positive.
  down_.push(std::max(prev_->low - bar.low, 0.0));
  up_.push(std::max(bar.high - prev_->high, 0.0));
  prev_ = bar;
  if (!down_.values.is_full()) return std::nullopt;

  double long_stop = bar.low - m_ * down_.average();
  double short_stop = bar.high + m_ * up_.average();
  if (direction_ == 0) {
    direction_ = 1;
    stop_ = long_stop;
  } else if (direction_ > 0) {
    stop_ = std::max(stop_, long_stop);
    if (bar.close < stop_) {
      direction_ = -1;
      stop_ = short_stop;
    }
  } else {
    stop_ = std::min(stop_, short_stop);
    if (bar.close > stop_) {
      direction_ = 1;
      stop_ = long_stop;
    }
  }
  return publish({{"value", stop_}, {"direction", static_cast<double>(direction_)}});
}

}  // namespace tolvex
