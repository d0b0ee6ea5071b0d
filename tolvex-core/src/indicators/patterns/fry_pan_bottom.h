// Frying-pan bottom: over the last n closes a low made in the middle half
// of the window and a newest close above both it and the oldest close (+1).
#pragma once

#include <cstddef>

#include "errors.h"
#include "indicators/common/period_rules.h"
#include "indicators/patterns/rounded_turn.h"
#include "result.h"

namespace tolvex {

class FryPanBottom final : public RoundedTurn<FryPanBottom, Turn::Bottom> {
 public:
  static Result<FryPanBottom, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 5, "frying pan bottom needs period >= 5"));
    return FryPanBottom(n);
  }

 private:
  explicit FryPanBottom(std::size_t n) : RoundedTurn(n) {}
};

}  // namespace tolvex
