// The rule on band and stop multipliers: finite and strictly positive.
#pragma once

#include <cmath>

#include "errors.h"
#include "result.h"

namespace tolvex {

inline Status<IndicatorError> check_multiplier(double m) {
  if (!(std::isfinite(m) && m > 0)) return err(IndicatorError::non_positive_multiplier());
  return Unit{};
}

}  // namespace tolvex
