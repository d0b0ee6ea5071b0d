// Twiggs money flow: smoothed accumulation/distribution over the true range
// (the range stretched to the previous close) divided by smoothed volume.
// The first bar only records its close.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/twiggs_average.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TwiggsMoneyFlow final : public BarDriven<TwiggsMoneyFlow> {
 public:
  static Result<TwiggsMoneyFlow, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TwiggsMoneyFlow(n);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) {
      has_prev_ = true;
      prev_close_ = bar.close;
      return std::nullopt;
    }
    const double high = std::max(bar.high, prev_close_);
    const double low = std::min(bar.low, prev_close_);
    const double range = high - low;
    const double ad = range > 0 ? bar.volume * (2 * bar.close - high - low) / range : 0.0;
    prev_close_ = bar.close;
    const std::optional<double> flow = ad_.push(ad);
    const std::optional<double> volume = volume_.push(bar.volume);
    if (!flow || !volume) return std::nullopt;
    if (*volume == 0) return 0.0;
    return *flow / *volume;
  }
  std::size_t warmup() const override { return ad_.period() + 1; }

 private:
  explicit TwiggsMoneyFlow(std::size_t n) : ad_(n), volume_(n) {}
  TwiggsAverage ad_;
  TwiggsAverage volume_;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
};

}  // namespace tolvex
