// The rule of the types built on a fast and a slow period: neither may be
// 0, the fast must be shorter than the slow, and both are held to the
// maximum window length.
#pragma once

#include <cstddef>
#include <string_view>

#include "errors.h"
#include "result.h"
#include "window.h"

namespace tolvex {

inline Status<IndicatorError> check_fast_slow(std::size_t fast, std::size_t slow,
                                              std::string_view order_message) {
  if (fast == 0 || slow == 0) return err(IndicatorError::period_zero());
  if (fast >= slow) return err(IndicatorError::invalid_period(order_message));
  TOLVEX_TRY(check_period(fast));
  return check_period(slow);
}

}  // namespace tolvex
