// TTM trend: the simple mean of the bar midpoints of the last n bars.
// First value on bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TtmTrend final : public BarDriven<TtmTrend> {
 public:
  static Result<TtmTrend, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TtmTrend(n);
  }

  std::optional<double> push(const Candle& bar) { return sma_.push(midpoint(bar.high, bar.low)); }
  std::size_t warmup() const override { return sma_.period(); }

 private:
  explicit TtmTrend(std::size_t n) : sma_(n) {}
  SmaStage sma_;
};

}  // namespace tolvex
