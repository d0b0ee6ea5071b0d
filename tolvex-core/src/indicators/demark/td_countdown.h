// TD Countdown: after a completed setup, the count of bars closing beyond
// the extreme of the bar c bars back, up to m; +buy count, -sell count, 0
// before any setup has completed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/lookback_rules.h"
#include "indicators/demark/reference_countdown.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdCountdown final : public BarDriven<TdCountdown> {
 public:
  static Result<TdCountdown, IndicatorError> create(std::size_t a, std::size_t s, std::size_t c,
                                                    std::size_t m) {
    TOLVEX_TRY(check_counts({a, s, c, m}));
    TOLVEX_TRY(check_storable(std::max(a, c)));
    return TdCountdown(a, s, c, m);
  }

  std::optional<double> push(const Candle& bar) {
    if (!count_.push(bar)) return std::nullopt;
    return count_.phase().signed_count();
  }
  std::size_t warmup() const override { return ring_ + 1; }

 private:
  TdCountdown(std::size_t a, std::size_t s, std::size_t c, std::size_t m)
      : count_(a, s, c, m), ring_(std::max(a, c)) {}

  SequentialCount count_;
  std::size_t ring_;
};

}  // namespace tolvex
