// The value area of a volume histogram: starting from the point-of-control
// bin, widen one bin at a time towards the heavier neighbour (the upper one
// on a tie) until the area holds the fraction p of the total volume or no
// bin is left on either side.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "errors.h"
#include "result.h"

namespace tolvex {

struct BinSpan {
  std::size_t lo;
  std::size_t hi;
};

inline BinSpan expand_value_area(std::span<const double> bins, std::size_t poc, double p) {
  double total = 0.0;
  for (double v : bins) total += v;
  BinSpan area{poc, poc};
  double acc = bins[poc];
  const double target = total * p;
  while (target > acc) {
    const bool up = area.hi + 1 < bins.size();
    const bool down = area.lo > 0;
    if (!up && !down) break;
    if (up && (!down || bins[area.hi + 1] >= bins[area.lo - 1])) {
      acc += bins[++area.hi];
    } else {
      acc += bins[--area.lo];
    }
  }
  return area;
}

// The fraction rule: finite, above 0 and at most 1.
inline bool valid_value_area_fraction(double p) {
  return p > 0 && p <= 1;
}

inline constexpr std::string_view kValueAreaFractionMessage = "value_area_pct must be in (0, 1]";

}  // namespace tolvex
