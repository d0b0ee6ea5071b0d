// Williams %R: the close below the highest high of the last n bars, as a
// percentage of their range, from -100 to 0 (-50 for a flat window).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class WilliamsR final : public BarDriven<WilliamsR> {
 public:
  static Result<WilliamsR, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return WilliamsR(n);
  }

  std::optional<double> push(const Candle& bar) {
    bars_.push({bar.high, bar.low});
    if (!bars_.is_full()) return std::nullopt;
    double hh = scan_max(bars_, [](const Range& r) { return r.high; });
    double ll = scan_min(bars_, [](const Range& r) { return r.low; });
    if (hh == ll) return -50.0;
    return (hh - bar.close) * -100.0 / (hh - ll);
  }
  std::size_t warmup() const override { return bars_.capacity(); }

 private:
  explicit WilliamsR(std::size_t n) : bars_(n) {}
  struct Range {
    double high = 0;
    double low = 0;
  };
  FifoWindow<Range> bars_;
};

}  // namespace tolvex
