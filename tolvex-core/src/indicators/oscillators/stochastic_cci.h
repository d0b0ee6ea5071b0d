// The stochastic of the last n values of the n-bar CCI, 0 to 100.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/cci_stage.h"
#include "indicators/oscillators/stochastic.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class StochasticCci final : public BarDriven<StochasticCci> {
 public:
  static Result<StochasticCci, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return StochasticCci(n);
  }

  // A missing or non-finite CCI returns before touching the extreme queues, so only finite values
  // fill the n-wide window. Each output places the newest CCI within the last n values, and
  // stochastic_percent gives 50 when they are all equal.
  std::optional<double> push(const Candle& bar) {
    auto cci = cci_.push(bar);
    if (!cci || !std::isfinite(*cci)) return std::nullopt;
    double hi = max_.push(*cci);
    double lo = min_.push(*cci);
    if (!max_.is_full()) return std::nullopt;
    return stochastic_percent(*cci, lo, hi);
  }
  // 2n - 1 counts the CCI period plus the n-value window, with one bar shared between them; for n
  // = 14 this is 27.
  std::size_t warmup() const override { return 2 * cci_.period() - 1; }

 private:
  explicit StochasticCci(std::size_t n)
      : cci_(n), max_(n, ExtremeQueue::Kind::Max), min_(n, ExtremeQueue::Kind::Min) {}
  CciStage cci_;
  ExtremeQueue max_, min_;
};

}  // namespace tolvex
