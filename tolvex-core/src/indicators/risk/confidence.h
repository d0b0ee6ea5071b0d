// The confidence level of the value-at-risk types.
#pragma once

#include <cmath>

#include "errors.h"
#include "result.h"

namespace tolvex {

inline Status<IndicatorError> check_confidence(double c) {
  if (!(std::isfinite(c) && c > 0 && c < 1))
    return err(IndicatorError::invalid_period("confidence must lie strictly between 0 and 1"));
  return Unit{};
}

}  // namespace tolvex
