// The last value a type returned, for the types that repeat it on a step
// whose own value is undefined (a zero divisor, a zero close).
//
// Held as a number and a flag, not as an optional: when the copy of a
// stored optional is merged into a return path, GCC reloads it with a wider
// load than it was stored with, and that store-forwarding stall costs a few
// nanoseconds on every step.
#pragma once

#include <optional>

namespace tolvex {

class LastValue {
 public:
  std::optional<double> get() const {
    if (!set_) return std::nullopt;
    return value_;
  }
  // Remembers `v` and returns it.
  double set(double v) {
    value_ = v;
    set_ = true;
    return v;
  }
  bool has_value() const { return set_; }

 private:
  double value_ = 0;
  bool set_ = false;
};

}  // namespace tolvex
