// Construction rules of the counting types: every lookback and count is at
// least 1, and a ring of previous bars must fit in memory.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "errors.h"
#include "result.h"
#include "window.h"

namespace tolvex {

inline constexpr std::string_view kRingTooLarge = "window length is too large to allocate";

// Checks the values in the order given; the first 0 fails.
inline Status<IndicatorError> check_counts(std::initializer_list<std::size_t> values) {
  for (std::size_t v : values)
    if (v == 0) return err(IndicatorError::period_zero());
  return Unit{};
}

// These lookbacks have no limit of their own, but a ring longer than the
// longest window the library stores could not be held (and its warm-up,
// length + 1, would wrap for the largest decoded lengths).
inline Status<IndicatorError> check_ring(std::size_t length) {
  if (length > MAX_PERIOD) return err(IndicatorError::invalid_period(kRingTooLarge));
  return Unit{};
}

}  // namespace tolvex
