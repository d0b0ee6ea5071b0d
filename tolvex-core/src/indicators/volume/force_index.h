// Force index: the EMA of volume times the change of the close. The first
// bar only records its close. A force that overflowed is kept out of the
// average; once the average has started, that bar repeats it.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ForceIndex final : public BarDriven<ForceIndex> {
 public:
  static Result<ForceIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ForceIndex(n);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    const double force = bar.volume * (bar.close - prev_close_);
    prev_close_ = bar.close;
    if (!std::isfinite(force)) return ema_.value();
    return ema_.push(force);
  }
  std::size_t warmup() const override { return ema_.period() + 1; }

 private:
  explicit ForceIndex(std::size_t n) : ema_(n) {}
  EmaStage ema_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
