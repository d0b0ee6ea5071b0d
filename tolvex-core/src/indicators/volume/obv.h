// On-balance volume: the running total of volume added on up closes and
// subtracted on down closes, starting at 0 on the first bar.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/running_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Obv final : public BarDriven<Obv> {
 public:
  static Result<Obv, IndicatorError> create() { return Obv(); }

  std::optional<double> push(const Candle& bar) {
    double term = 0.0;
    if (has_prev_ && bar.close > prev_close_) term = bar.volume;
    if (has_prev_ && bar.close < prev_close_) term = -bar.volume;
    const std::optional<double> v = line_.add(term);
    if (!v) return std::nullopt;
    has_prev_ = true;
    prev_close_ = bar.close;
    return v;
  }
  std::size_t warmup() const override { return 1; }

 private:
  Obv() = default;
  RunningLine line_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
