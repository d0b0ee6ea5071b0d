// Williams accumulation/distribution line, the stage behind Wad and
// AdOscillator. The first bar only records its close; each later bar adds
// the distance of the close from the true low on an up close, from the true
// high on a down close, and nothing on an unchanged close.
#pragma once

#include <algorithm>
#include <optional>

#include "indicators/volume/running_line.h"
#include "records.h"

namespace tolvex {

class WadLine {
 public:
  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    double term = 0.0;
    if (bar.close > prev_close_) term = bar.close - std::min(bar.low, prev_close_);
    if (bar.close < prev_close_) term = bar.close - std::max(bar.high, prev_close_);
    const std::optional<double> v = line_.add(term);
    if (v) prev_close_ = bar.close;
    return v;
  }

 private:
  RunningLine line_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
