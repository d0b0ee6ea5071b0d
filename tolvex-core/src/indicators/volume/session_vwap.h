// VWAP of the current calendar day: the sums restart with the first bar of
// each day on the clock shifted by the UTC offset (minutes). While the day
// has traded no volume the value is the bar's own typical price.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/local_calendar.h"
#include "indicators/volume/typical_price.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class SessionVwap final : public BarDriven<SessionVwap> {
 public:
  static Result<SessionVwap, IndicatorError> create(int32_t utc_offset_min) {
    return SessionVwap(utc_offset_min);
  }

  std::optional<double> push(const Candle& bar) {
    const int64_t day = local_day(bar.time, offset_min_);
    if (!started_ || day != day_) {
      started_ = true;
      day_ = day;
      pv_sum_ = 0.0;
      v_sum_ = 0.0;
    }
    const double tp = typical_price(bar);
    pv_sum_ += bar.volume * tp;
    v_sum_ += bar.volume;
    if (v_sum_ > 0) return pv_sum_ / v_sum_;
    return tp;
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit SessionVwap(int32_t offset) : offset_min_(offset) {}
  int64_t offset_min_;
  bool started_ = false;
  int64_t day_ = 0;
  double pv_sum_ = 0.0;
  double v_sum_ = 0.0;
};

}  // namespace tolvex
