#include "indicators/trend/sar_core.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

std::optional<double> SarCore::push(double high, double low) {
  if (bars_ == 0) [[unlikely]] {
    shift(high, low);
    bars_ = 1;
    return std::nullopt;
  }
  if (bars_ == 1) [[unlikely]] {
    begin(high, low);
    shift(high, low);
    bars_ = 2;
    return sar_;
  }
  double next = sar_ + af_ * (ep_ - sar_);
  if (is_long_) {
    next = std::min({next, prev_low_, prev2_low_});
    if (low <= next) {
      reverse_to_short(prev_high_, high, low);
    } else {
      sar_ = next;
      if (high > ep_) {
        ep_ = high;
        af_ = std::min(af_ + long_.step, long_.maximum);
      }
    }
  } else {
    next = std::max({next, prev_high_, prev2_high_});
    if (high >= next) {
      reverse_to_long(prev_low_, low, high);
    } else {
      sar_ = next;
      if (low < ep_) {
        ep_ = low;
        af_ = std::min(af_ + short_.step, short_.maximum);
      }
    }
  }
  shift(high, low);
  return sar_;
}

// The second bar opens the first trade. There is no stop to advance yet, so
// only the reversal test runs, against the opening stop, with this bar's
// own high and low standing in for the bar before.
void SarCore::begin(double high, double low) {
  if (start_ == 0) {
    const double up = high - prev_high_;
    const double down = prev_low_ - low;
    is_long_ = !(down > 0 && down > up);
    sar_ = is_long_ ? prev_low_ : prev_high_;
  } else {
    is_long_ = !(start_ < 0);
    sar_ = std::fabs(start_);
  }
  if (is_long_) {
    ep_ = high;
    af_ = long_.initial;
    if (low <= sar_) reverse_to_short(high, high, low);
  } else {
    ep_ = low;
    af_ = short_.initial;
    if (high >= sar_) reverse_to_long(low, low, high);
  }
}

// The new stop is the old trade's extreme, moved out to the last two bars'
// range, plus the offset. An offset of 0 leaves the level untouched (a
// level of -0.0 keeps its sign).
void SarCore::reverse_to_short(double prev_high, double high, double low) {
  const double a = std::max({ep_, prev_high, high});
  sar_ = offset_ == 0 ? a : a + offset_ * std::fabs(a);
  ep_ = low;
  af_ = short_.initial;
  is_long_ = false;
}

void SarCore::reverse_to_long(double prev_low, double low, double high) {
  const double a = std::min({ep_, prev_low, low});
  sar_ = offset_ == 0 ? a : a - offset_ * std::fabs(a);
  ep_ = high;
  af_ = long_.initial;
  is_long_ = true;
}

}  // namespace tolvex
