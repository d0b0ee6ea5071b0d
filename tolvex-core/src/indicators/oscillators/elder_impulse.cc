/*
 * Compares this step's EMA and MACD histogram with the last value each produced, giving +1, -1 or
 * 0 once both have a previous value.
 */
#include "indicators/oscillators/elder_impulse.h"

namespace tolvex {

std::optional<double> ElderImpulse::push(double x) {
  auto e = ema_.push(x);
  auto m = macd_.push(x);
  std::optional<double> h;
  if (m) h = m->histogram;
  std::optional<double> result;
  if (e && h && prev_ema_ && prev_hist_) {
    if (*h > *prev_hist_ && *e > *prev_ema_)
      result = 1.0;
    else if (*h < *prev_hist_ && *e < *prev_ema_)
      result = -1.0;
    else
      result = 0.0;
  }
  // Previous values are replaced only when a new one exists, so a step without one keeps the older
  // value.
  if (e) prev_ema_ = e;
  if (h) prev_hist_ = h;
  return result;
}

}  // namespace tolvex
