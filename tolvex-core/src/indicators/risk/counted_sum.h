// A kept running sum of the last n terms (never re-summed while finite)
// that also counts its non-zero terms. Once the last non-zero term has left
// the window the sum may still hold rounding residue; the count tells that
// the exact sum is 0.
#pragma once

#include <cstddef>

#include "indicators/common/running_window_sum.h"

namespace tolvex {

class CountedSum {
 public:
  explicit CountedSum(std::size_t n) : sum_(n) {}

  void push(double term) {
    if (sum_.is_full() && sum_.window().oldest() != 0) --nonzero_;
    sum_.push(term);
    if (term != 0) ++nonzero_;
  }

  // The kept sum, or exactly 0 when every term held is 0.
  double sum() const { return nonzero_ == 0 ? 0.0 : sum_.sum(); }
  std::size_t nonzero() const { return nonzero_; }
  bool is_full() const { return sum_.is_full(); }
  std::size_t capacity() const { return sum_.capacity(); }

 private:
  RunningWindowSum sum_;
  std::size_t nonzero_ = 0;
};

}  // namespace tolvex
