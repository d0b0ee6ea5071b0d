// The refusal for counts that have no upper limit of their own but size
// storage (a profile's bars or bins, a pivot's sides): a value above
// MAX_PERIOD, or one a decoder saturated, could never be stored. The
// framework's window.h carries this same check on the main line; this copy
// goes once the two meet (the duplicate definition will not compile).
#pragma once

#include <cstddef>

#include "errors.h"
#include "result.h"
#include "window.h"

namespace tolvex {

inline Status<IndicatorError> check_storable(std::size_t n) {
  if (n > MAX_PERIOD)
    return err(IndicatorError::invalid_period("window length is too large to allocate"));
  return Unit{};
}

}  // namespace tolvex
