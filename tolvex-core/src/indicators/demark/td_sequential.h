// TD Sequential: the setup count (the value and "setup") beside the
// countdown it starts ("countdown") and the countdown's phase ("direction":
// +1 buy, -1 sell, 0 none). The setup is counted over the countdown's ring
// of max(a, c) bars, so its values start with the countdown's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/demark/lookback_rules.h"
#include "indicators/demark/reference_countdown.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdSequential final : public BarDriven<TdSequential, MultiOutputEvaluator> {
 public:
  static Result<TdSequential, IndicatorError> create(std::size_t a, std::size_t s, std::size_t c,
                                                     std::size_t m) {
    TOLVEX_TRY(check_counts({a, s, c, m}));
    TOLVEX_TRY(check_storable(std::max(a, c)));
    return TdSequential(a, s, c, m);
  }

  std::optional<double> push(const Candle& bar) {
    if (!count_.push(bar)) return std::nullopt;
    const double setup = count_.setup().signed_count();
    return publish({{"setup", setup},
                    {"countdown", count_.phase().signed_count()},
                    {"direction", count_.phase().direction()}});
  }
  std::size_t warmup() const override { return ring_ + 1; }

 private:
  TdSequential(std::size_t a, std::size_t s, std::size_t c, std::size_t m)
      : count_(a, s, c, m), ring_(std::max(a, c)) {}

  SequentialCount count_;
  std::size_t ring_;
};

}  // namespace tolvex
