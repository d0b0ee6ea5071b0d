// The Heikin-Ashi recursion shared by the plain and the smoothed types: the
// close is the mean of the four prices, the open the midpoint of the
// previous Heikin-Ashi open and close (of the bar's own open and close at
// first), and the high and low stretch to cover both.
#pragma once

#include <algorithm>

#include "indicator.h"

namespace tolvex {

struct HeikinAshiBar {
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
};

class HeikinAshiStep {
 public:
  HeikinAshiBar push(double open, double high, double low, double close) {
    HeikinAshiBar ha;
    ha.close = (((open + high) + low) + close) * 0.25;
    ha.open = started_ ? midpoint(prev_.open, prev_.close) : midpoint(open, close);
    ha.high = std::max({high, ha.open, ha.close});
    ha.low = std::min({low, ha.open, ha.close});
    prev_ = ha;
    started_ = true;
    return ha;
  }

 private:
  HeikinAshiBar prev_;
  bool started_ = false;
};

}  // namespace tolvex
