// DeMark's pair of simple means of the bar midpoint, short (st1) and long
// (st2).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TdMovingAverage final : public BarDriven<TdMovingAverage, MultiOutputEvaluator> {
 public:
  // Zero is reported before the ordering test, so (0, 0) gives period_zero; equal periods fail the
  // ordering test, and the window limit is checked last.
  static Result<TdMovingAverage, IndicatorError> create(std::size_t a, std::size_t b) {
    if (a == 0 || b == 0) return err(IndicatorError::period_zero());
    if (a >= b)
      return err(IndicatorError::invalid_period(
          "TD moving average ST1 period must be strictly less than ST2"));
    TOLVEX_TRY(check_period(a));
    TOLVEX_TRY(check_period(b));
    return TdMovingAverage(a, b);
  }

  // Both means take every midpoint, even once the short one already has values, so the two stay
  // aligned on the same bars.
  std::optional<double> push(const Candle& bar) {
    double mid = midpoint(bar.high, bar.low);
    auto s = short_.push(mid);
    auto l = long_.push(mid);
    // Nothing is published until both means have a value, so st1 and st2 always appear together.
    if (!s || !l) return std::nullopt;
    return publish({{"st1", *s}, {"st2", *l}});
  }
  std::size_t warmup() const override { return long_.period(); }

 private:
  TdMovingAverage(std::size_t a, std::size_t b) : short_(a), long_(b) {}
  SmaStage short_, long_;
};

}  // namespace tolvex
