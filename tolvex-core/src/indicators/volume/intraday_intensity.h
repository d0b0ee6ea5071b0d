// Intraday intensity: the bar's volume weighted by where the close sits in
// the range, V (2C - H - L) / (H - L); 0 for a bar without a range.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class IntradayIntensity final : public BarDriven<IntradayIntensity> {
 public:
  static Result<IntradayIntensity, IndicatorError> create() { return IntradayIntensity(); }

  std::optional<double> push(const Candle& bar) {
    const double range = bar.high - bar.low;
    if (range <= 0) return 0.0;
    return bar.volume * (2 * bar.close - bar.high - bar.low) / range;
  }
  std::size_t warmup() const override { return 1; }

 private:
  IntradayIntensity() = default;
};

}  // namespace tolvex
