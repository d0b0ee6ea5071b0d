// The last n values of a flow with a running sum that reads exactly 0 when
// none of the values held is non-zero.
//
// Adding and later subtracting the same values can leave a rounding residue
// where the true sum is 0 (a window that traded nothing, a price that never
// moved); a ratio over that residue is noise presented as a reading. The
// window counts its non-zero values and sets the sum to 0 when none is left.
//
// Plain windows keep the simple subtract-and-add update and re-sum only to
// recover once the sum has turned non-finite (n pushes later, when the
// values that broke it have left); re-summed windows recompute the sum
// exactly from the window every n pushes.
#pragma once

#include <cmath>
#include <cstddef>

#include "window.h"

namespace tolvex {

class FlowWindow {
 public:
  enum class Sum { Plain, Resummed };

  FlowWindow(std::size_t n, Sum mode) : window_(n), n_(n), mode_(mode) {}

  void push(double x) {
    if (window_.is_full()) {
      const double old = window_.pop_front();
      sum_ -= old;
      nonzero_ -= old != 0 ? 1 : 0;
    }
    window_.push(x);
    sum_ += x;
    nonzero_ += x != 0 ? 1 : 0;
    if (mode_ == Sum::Resummed) {
      if (++pushes_ >= n_) resum();
    } else {
      if (pushes_ > 0 && --pushes_ == 0) resum();
      if (pushes_ == 0 && !std::isfinite(sum_)) pushes_ = n_;
    }
    if (nonzero_ == 0) sum_ = 0.0;
  }

  double sum() const { return sum_; }
  bool is_full() const { return window_.is_full(); }
  std::size_t size() const { return window_.size(); }
  std::size_t capacity() const { return n_; }
  // How many of the values held are not 0.
  std::size_t nonzero() const { return nonzero_; }

 private:
  void resum() {
    pushes_ = 0;
    double s = -0.0;
    window_.for_each([&](double v) { s += v; });
    sum_ = s;
  }

  FifoWindow<double> window_;
  std::size_t n_;
  Sum mode_;
  double sum_ = -0.0;
  // Re-summed: pushes since the last re-sum. Plain: pushes left until the
  // recovery re-sum, 0 while none is due.
  std::size_t pushes_ = 0;
  std::size_t nonzero_ = 0;
};

}  // namespace tolvex
