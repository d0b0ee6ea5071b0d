// The two divisions the derivatives types share.
#pragma once

namespace tolvex {

// (a - b) / b: a's distance from b relative to b. The basis and premium
// types divide by a validated price, which is never 0.
inline double relative_gap(double a, double b) {
  return (a - b) / b;
}

// a / b, or 0 when b is 0: sizes, volumes and liquidations may all be 0 on
// a quiet tick, and a ratio of nothing to nothing reads as no tilt.
// Written as "b above 0" so that a negative divisor (a reference close
// below 0) gives 0 as well.
inline double ratio_or_zero(double a, double b) {
  return b > 0.0 ? a / b : 0.0;
}

}  // namespace tolvex
