// The last n values and their deviations from the window mean, summed
// against their position in time: the inputs of the trend fits that
// regress a window on k = 0 (oldest) ... n - 1 (newest) and recompute
// everything from the window on each step.
#pragma once

#include <cstddef>

#include "indicators/common/equal_run.h"
#include "window.h"

namespace tolvex {

// With d_k = x_k - mean: sd = sum d_k, sdd = sum d_k^2, skd = sum d_k * k.
struct TimeTrendSums {
  double mean = 0;
  double sd = 0;
  double sdd = 0;
  double skd = 0;
};

class TimeTrendWindow {
 public:
  explicit TimeTrendWindow(std::size_t n) : window_(n) {}

  void push(double x) {
    window_.push(x);
    run_.push(x);
  }
  bool is_full() const { return window_.is_full(); }
  std::size_t capacity() const { return window_.capacity(); }
  // Every held value is the same one. The sums of such a window should be
  // zero, but its computed mean need not equal the value (n copies of 0.1
  // do not sum to n * 0.1), which leaves deviations of pure residue.
  bool flat() const { return run_.covers(window_.capacity()); }

  // For a full window: the mean is the sum, oldest first from -0.0, over n;
  // the deviation sums run oldest first from 0. Linear in n.
  TimeTrendSums sums() const {
    double total = -0.0;
    window_.for_each([&](double x) { total += x; });
    TimeTrendSums s;
    s.mean = total / static_cast<double>(window_.size());
    double k = 0;
    window_.for_each([&](double x) {
      const double d = x - s.mean;
      s.sd += d;
      s.sdd += d * d;
      s.skd += d * k;
      k += 1;
    });
    return s;
  }

 private:
  FifoWindow<double> window_;
  EqualRun run_;
};

}  // namespace tolvex
