// Construction rules of the counting types: every lookback and count is at
// least 1. A ring of previous bars must also pass check_storable: the
// lookbacks have no limit of their own, and a ring length the decoder
// saturated could not be held (its warm-up, length + 1, would wrap).
#pragma once

#include <cstddef>
#include <initializer_list>

#include "errors.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Checks the values in the order given; the first 0 fails.
inline Status<IndicatorError> check_counts(std::initializer_list<std::size_t> values) {
  for (std::size_t v : values)
    if (v == 0) return err(IndicatorError::period_zero());
  return Unit{};
}

}  // namespace tolvex
