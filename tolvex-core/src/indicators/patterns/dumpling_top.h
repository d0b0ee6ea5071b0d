// Dumpling top: over the last n closes a high made in the middle half of
// the window and a newest close below both it and the oldest close (-1).
#pragma once

#include <cstddef>

#include "errors.h"
#include "indicators/common/period_rules.h"
#include "indicators/patterns/rounded_turn.h"
#include "result.h"

namespace tolvex {

class DumplingTop final : public RoundedTurn<DumplingTop, Turn::Top> {
 public:
  static Result<DumplingTop, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 5, "dumpling top needs period >= 5"));
    return DumplingTop(n);
  }

 private:
  explicit DumplingTop(std::size_t n) : RoundedTurn(n) {}
};

}  // namespace tolvex
