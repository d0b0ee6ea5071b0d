/*
 * Keeps l + r + 1 highs and lows; once full, the bar at index left_ may replace a remembered
 * pivot, and then the close is tested for crossing that pivot.
 */
#include "indicators/profiles/pivot_reversal.h"

#include "indicators/profiles/strict_extremes.h"

namespace tolvex {

std::optional<double> PivotReversal::push(const Candle& bar) {
  window_.push(Bar{bar.high, bar.low});
  const double c = bar.close;
  if (!window_.is_full()) {
    prev_close_ = c;
    return std::nullopt;
  }
  const StrictExtremes e = strict_extremes(window_, left_);
  if (e.high) pivot_high_ = window_[left_].high;
  if (e.low) pivot_low_ = window_[left_].low;
  // The window holds at least three bars, so a previous close exists.
  const double cp = *prev_close_;
  double value = 0.0;
  // The low is tested first, so a close that crosses both pivots in one bar (possible when the
  // pivot high sits below the pivot low) yields -1.
  if (pivot_low_ && cp >= *pivot_low_ && c < *pivot_low_)
    value = -1.0;
  else if (pivot_high_ && cp <= *pivot_high_ && c > *pivot_high_)
    value = 1.0;
  prev_close_ = c;
  return value;
}

}  // namespace tolvex
