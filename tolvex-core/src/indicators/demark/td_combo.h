// TD Combo: after a completed setup, the count of bars that close beyond
// the previous close and the extreme of the bar c bars back and extend the
// previous bar's extreme, up to m; +buy count, -sell count, 0 before any
// setup has completed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/close_run_counter.h"
#include "indicators/demark/countdown_phase.h"
#include "indicators/demark/lookback_rules.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdCombo final : public BarDriven<TdCombo> {
 public:
  static Result<TdCombo, IndicatorError> create(std::size_t a, std::size_t s, std::size_t c,
                                                std::size_t m) {
    TOLVEX_TRY(check_counts({a, s, c, m}));
    TOLVEX_TRY(check_storable(std::max(a, c)));
    return TdCombo(a, s, c, m);
  }

  std::optional<double> push(const Candle& bar) {
    const bool counted = setup_.count(bar.close).has_value();
    if (counted) step(bar);
    setup_.append(bar);
    if (!counted) return std::nullopt;
    return phase_.signed_count();
  }
  std::size_t warmup() const override { return ring_ + 1; }

 private:
  TdCombo(std::size_t a, std::size_t s, std::size_t c, std::size_t m)
      : setup_(a, s, std::max(a, c)), c_(c), m_(m), ring_(std::max(a, c)) {}

  void step(const Candle& bar) {
    phase_.switch_on(setup_.lower_complete(), setup_.higher_complete());
    if (phase_.count() >= m_) return;
    const Candle& prev = setup_.ago(1);
    const Candle& back = setup_.ago(c_);
    bool counts = false;
    if (phase_.phase() == CountdownPhase::Phase::Buy) {
      counts = bar.close < prev.close && bar.close <= back.low && bar.low <= prev.low;
    } else if (phase_.phase() == CountdownPhase::Phase::Sell) {
      counts = bar.close > prev.close && bar.close >= back.high && bar.high >= prev.high;
    }
    if (counts) phase_.advance();
  }

  CloseRunCounter<Candle> setup_;
  CountdownPhase phase_;
  std::size_t c_;
  std::size_t m_;
  std::size_t ring_;
};

}  // namespace tolvex
