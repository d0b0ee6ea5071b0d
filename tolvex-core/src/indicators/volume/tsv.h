// Time-segmented volume: the sum over the last n bars of volume times the
// change of the close. The first bar only records its close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Tsv final : public BarDriven<Tsv> {
 public:
  static Result<Tsv, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Tsv(n);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    window_.push(bar.volume * (bar.close - prev_close_));
    prev_close_ = bar.close;
    if (!window_.is_full()) return std::nullopt;
    return window_.sum();
  }
  std::size_t warmup() const override { return window_.capacity() + 1; }

 private:
  explicit Tsv(std::size_t n) : window_(n, FlowWindow::Sum::Plain) {}
  FlowWindow window_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
