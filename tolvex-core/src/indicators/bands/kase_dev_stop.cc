/*
 * Turns each bar and the one before it into a two-bar range and keeps the last n ranges with their
 * moments. These drive a long/short trailing stop measured from the trade's extreme. The first bar
 * only seeds prev_, so values begin at bar n + 1.
 */
#include "indicators/bands/kase_dev_stop.h"

#include <algorithm>
#include <cmath>

#include "indicators/bands/band_checks.h"
#include "indicators/common/period_rules.h"
#include "window.h"

namespace tolvex {

Result<KaseDevStop, IndicatorError> KaseDevStop::create(std::size_t n, double m) {
  TOLVEX_TRY(check_min_period(n, 2, "Kase DevStop period must be >= 2"));
  TOLVEX_TRY(check_multiplier(m));
  return KaseDevStop(n, m);
}

std::optional<double> KaseDevStop::push(const Candle& bar) {
  if (!prev_) {
    prev_ = bar;
    return std::nullopt;
  }
  // The range spans both bars. A bar with high 10 and low 8 after one with high 9 and low 7 gives
  // 10 - 7 = 3.
  ranges_.push(std::max(bar.high, prev_->high) - std::min(bar.low, prev_->low));
  prev_ = bar;
  if (!ranges_.is_full()) return std::nullopt;

  // The sample variance is the reason create demands n >= 2.
  double dev = ranges_.mean() + m_ * std::sqrt(ranges_.sample_variance());
  if (direction_ == 0) {
    direction_ = 1;
    extreme_ = bar.high;
    stop_ = bar.high - dev;
  } else if (direction_ > 0) {
    // While long, the extreme and the stop can only rise. A flip resets both from the current bar.
    extreme_ = std::max(extreme_, bar.high);
    stop_ = std::max(stop_, extreme_ - dev);
    if (bar.close < stop_) {
      direction_ = -1;
      extreme_ = bar.low;
      stop_ = bar.low + dev;
    }
  } else {
    extreme_ = std::min(extreme_, bar.low);
    stop_ = std::min(stop_, extreme_ + dev);
    if (bar.close > stop_) {
      direction_ = 1;
      extreme_ = bar.high;
      stop_ = bar.high - dev;
    }
  }
  return publish({{"value", stop_}, {"direction", static_cast<double>(direction_)}});
}

}  // namespace tolvex
