// The seven retracement levels of a move from swing point a to swing point
// b, shared by the types that draw them: level = b + (a - b) * r, so
// "level_0" is b itself and "level_1000" the start of the move.
#pragma once

#include "indicator.h"

namespace tolvex {

inline double retracement(double a, double b, double r) {
  return b + (a - b) * r;
}

inline OutputList retracement_levels(double a, double b) {
  return OutputList{
      {"level_0", retracement(a, b, 0.0)},     {"level_236", retracement(a, b, 0.236)},
      {"level_382", retracement(a, b, 0.382)}, {"level_500", retracement(a, b, 0.5)},
      {"level_618", retracement(a, b, 0.618)}, {"level_786", retracement(a, b, 0.786)},
      {"level_1000", retracement(a, b, 1.0)}};
}

}  // namespace tolvex
