#include "indicators/profiles/andrews_pitchfork.h"

#include <algorithm>

#include "indicators/profiles/strict_extremes.h"

namespace tolvex {

// A swing of the same kind as the newest replaces it only when it goes
// further (a higher high, a lower low); otherwise it is appended, the
// oldest of three dropping out.
void AndrewsPitchfork::add_swing(Swing s) {
  if (swing_count_ > 0) {
    Swing& last = swings_[swing_count_ - 1];
    if (last.high == s.high) {
      if (s.high ? s.price > last.price : s.price < last.price) last = s;
      return;
    }
  }
  if (swing_count_ == swings_.size()) {
    swings_[0] = swings_[1];
    swings_[1] = swings_[2];
    swings_[2] = s;
  } else {
    swings_[swing_count_++] = s;
  }
}

std::optional<double> AndrewsPitchfork::push(const Candle& bar) {
  const uint64_t t = t_++;
  window_.push(Bar{bar.high, bar.low, t});
  if (window_.is_full()) {
    const StrictExtremes e = strict_extremes(window_, n_);
    if (e.high != e.low) {
      const Bar& mid = window_[n_];
      add_swing(Swing{static_cast<double>(mid.index), e.high ? mid.high : mid.low, e.high});
    }
  }
  if (swing_count_ < swings_.size()) return std::nullopt;
  const double i0 = swings_[0].index, p0 = swings_[0].price;
  const double i1 = swings_[1].index, p1 = swings_[1].price;
  const double i2 = swings_[2].index, p2 = swings_[2].price;
  const double m = midpoint(p1, p2);
  const double i = midpoint(i1, i2);
  const double slope = (m - p0) / (i - i0);
  const double median = p0 + (static_cast<double>(t) - i0) * slope;
  const double d1 = p1 - (p0 + (i1 - i0) * slope);
  const double d2 = p2 - (p0 + (i2 - i0) * slope);
  return publish({{"median", median},
                  {"upper", median + std::max(d1, d2)},
                  {"lower", median + std::min(d1, d2)}});
}

}  // namespace tolvex
