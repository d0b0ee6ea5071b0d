// The high and low of the first n accepted bars, frozen once n bars have
// been seen and never reset; until then, of the bars seen so far.
#pragma once

#include <cstddef>
#include <limits>

#include "records.h"

namespace tolvex {

class FirstBarsRange {
 public:
  explicit FirstBarsRange(std::size_t n) : n_(n) {}

  void push(const Candle& bar) {
    if (count_ >= n_) return;
    if (bar.high > high_) high_ = bar.high;
    if (bar.low < low_) low_ = bar.low;
    ++count_;
  }
  double high() const { return high_; }
  double low() const { return low_; }

 private:
  std::size_t n_;
  std::size_t count_ = 0;
  double high_ = -std::numeric_limits<double>::infinity();
  double low_ = std::numeric_limits<double>::infinity();
};

}  // namespace tolvex
