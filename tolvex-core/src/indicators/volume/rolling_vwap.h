// VWAP of the last n bars; nothing until the window is full or while it
// has traded no volume.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "indicators/volume/typical_price.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RollingVwap final : public BarDriven<RollingVwap> {
 public:
  static Result<RollingVwap, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return RollingVwap(n);
  }

  std::optional<double> push(const Candle& bar) {
    pv_.push(bar.volume * typical_price(bar));
    v_.push(bar.volume);
    // A window without volume has sums of exactly 0 (the flow window sees
    // to that), so no residue poses as a price here.
    if (!v_.is_full() || v_.sum() == 0) return std::nullopt;
    return pv_.sum() / v_.sum();
  }
  std::size_t warmup() const override { return v_.capacity(); }

 private:
  explicit RollingVwap(std::size_t n)
      : pv_(n, FlowWindow::Sum::Resummed), v_(n, FlowWindow::Sum::Resummed) {}
  FlowWindow pv_;
  FlowWindow v_;
};

}  // namespace tolvex
