// Volume-price trend: the running total of volume times the relative change
// of the close, starting at 0 on the first bar. A previous close of 0 adds 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/running_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class VolumePriceTrend final : public BarDriven<VolumePriceTrend> {
 public:
  static Result<VolumePriceTrend, IndicatorError> create() { return VolumePriceTrend(); }

  std::optional<double> push(const Candle& bar) {
    double term = 0.0;
    if (has_prev_ && prev_close_ != 0) term = bar.volume * (bar.close - prev_close_) / prev_close_;
    const std::optional<double> v = line_.add(term);
    if (!v) return std::nullopt;
    has_prev_ = true;
    prev_close_ = bar.close;
    return v;
  }
  std::size_t warmup() const override { return 1; }

 private:
  VolumePriceTrend() = default;
  RunningLine line_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
