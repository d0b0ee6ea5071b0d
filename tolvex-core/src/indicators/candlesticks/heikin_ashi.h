// The Heikin-Ashi bar of every validated bar; the value is its open.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/candlesticks/heikin_ashi_step.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class HeikinAshi final : public BarDriven<HeikinAshi, MultiOutputEvaluator> {
 public:
  static Result<HeikinAshi, IndicatorError> create() { return HeikinAshi(); }

  std::optional<double> push(const Candle& bar) {
    // step_ keeps the previous Heikin-Ashi open and close, so bars must arrive in order; a first
    // bar opening at 10 and closing at 12 gets a Heikin-Ashi open of 11.
    const HeikinAshiBar ha = step_.push(bar.open, bar.high, bar.low, bar.close);
    return publish({{"open", ha.open}, {"high", ha.high}, {"low", ha.low}, {"close", ha.close}});
  }
  // One bar is enough, since the first push already yields a full Heikin-Ashi bar.
  std::size_t warmup() const override { return 1; }

 private:
  HeikinAshi() = default;
  HeikinAshiStep step_;
};

}  // namespace tolvex
