// TD Setup: the run of closes below (+count) or above (-count) the close a
// bars earlier, capped at s; 0 after an equal close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/close_run_counter.h"
#include "indicators/demark/lookback_rules.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdSetup final : public BarDriven<TdSetup> {
 public:
  static Result<TdSetup, IndicatorError> create(std::size_t a, std::size_t s) {
    TOLVEX_TRY(check_counts({a, s}));
    TOLVEX_TRY(check_storable(a));
    return TdSetup(a, s);
  }

  std::optional<double> push(const Candle& bar) {
    const bool counted = runs_.count(bar.close).has_value();
    runs_.append(bar.close);
    if (!counted) return std::nullopt;
    return runs_.signed_count();
  }
  std::size_t warmup() const override { return a_ + 1; }

 private:
  TdSetup(std::size_t a, std::size_t s) : runs_(a, s, a), a_(a) {}

  CloseRunCounter<double> runs_;
  std::size_t a_;
};

}  // namespace tolvex
