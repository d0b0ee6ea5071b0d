// Midpoint of the highest high and the lowest low of the last n valid bars.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/statistics/window_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MidPrice final : public BarDriven<MidPrice> {
 public:
  static Result<MidPrice, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MidPrice(n);
  }

  std::optional<double> push(const Candle& bar) {
    highs_.push(bar.high);
    lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    double hi = window_range(highs_).hi;
    double lo = window_range(lows_).lo;
    return midpoint(hi, lo);
  }
  std::size_t warmup() const override { return highs_.capacity(); }

 private:
  explicit MidPrice(std::size_t n) : highs_(n), lows_(n) {}
  FifoWindow<double> highs_;
  FifoWindow<double> lows_;
};

}  // namespace tolvex
