// A cumulative line that only accepts steps that keep it finite.
//
// A line is never restarted: one step whose term overflows would leave it
// infinite (and NaN after the next opposite term) for the rest of the
// series. Such a step is refused instead, as an unusable input is: the
// caller yields nothing and keeps its state.
#pragma once

#include <cmath>
#include <optional>

namespace tolvex {

class RunningLine {
 public:
  explicit RunningLine(double start = 0.0) : line_(start) {}

  // The line with `term` added, or nothing (and no change) when that would
  // not be finite.
  std::optional<double> add(double term) {
    const double next = line_ + term;
    if (!std::isfinite(next)) return std::nullopt;
    line_ = next;
    return line_;
  }
  // The line with `term` added, without committing it.
  double peek(double term) const { return line_ + term; }
  double value() const { return line_; }

 private:
  double line_;
};

}  // namespace tolvex
