// Two windows of the last n terms each, summed in full on every read,
// oldest term first, from -0.0: no running sum carries rounding error from
// terms that have left the window.
#pragma once

#include <cstddef>
#include <utility>

#include "window.h"

namespace tolvex {

class TermWindows {
 public:
  explicit TermWindows(std::size_t n) : first_(n), second_(n) {}

  void push(double first, double second) {
    first_.push(first);
    second_.push(second);
  }
  bool is_full() const { return first_.is_full(); }
  // The two sums, in the order the terms are pushed.
  std::pair<double, double> sums() const { return {sum(first_), sum(second_)}; }

 private:
  static double sum(const FifoWindow<double>& w) {
    double s = -0.0;
    w.for_each([&](double x) { s += x; });
    return s;
  }

  FifoWindow<double> first_;
  FifoWindow<double> second_;
};

}  // namespace tolvex
