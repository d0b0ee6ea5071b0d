// Chaikin money flow: the money-flow volume of the last n bars over their
// volume; 0 while the window has traded nothing.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "indicators/volume/money_flow_volume.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ChaikinMoneyFlow final : public BarDriven<ChaikinMoneyFlow> {
 public:
  static Result<ChaikinMoneyFlow, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ChaikinMoneyFlow(n);
  }

  std::optional<double> push(const Candle& bar) {
    flow_.push(money_flow_volume(bar));
    volume_.push(bar.volume);
    if (!volume_.is_full()) return std::nullopt;
    if (volume_.sum() == 0) return 0.0;
    return flow_.sum() / volume_.sum();
  }
  std::size_t warmup() const override { return volume_.capacity(); }

 private:
  explicit ChaikinMoneyFlow(std::size_t n)
      : flow_(n, FlowWindow::Sum::Plain), volume_(n, FlowWindow::Sum::Plain) {}
  FlowWindow flow_;
  FlowWindow volume_;
};

}  // namespace tolvex
