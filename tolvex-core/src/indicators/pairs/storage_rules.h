// Sizes derived from several parameters (a ring of window + 2 * max_lag
// values, a normal matrix of (lags + 1)^2 entries) are computed without
// wrap-around before check_storable sees them: a wrapped size would pass the
// check and a huge one would fail only when the storage is finally
// allocated, deep in a scan.
#pragma once

#include <cstddef>
#include <limits>

namespace tolvex {

// a + b * c, or the largest size when that does not fit.
inline std::size_t saturating_add_mul(std::size_t a, std::size_t b, std::size_t c) {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  if (c != 0 && b > kMax / c) return kMax;
  const std::size_t product = b * c;
  return product > kMax - a ? kMax : a + product;
}

}  // namespace tolvex
