// High and low of the current local day so far; days are cut at midnight of
// the clock shifted by the UTC offset (minutes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/local_calendar.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class SessionHighLow final : public BarDriven<SessionHighLow, MultiOutputEvaluator> {
 public:
  static Result<SessionHighLow, IndicatorError> create(int32_t utc_offset_min) {
    return SessionHighLow(utc_offset_min);
  }

  std::optional<double> push(const Candle& bar) {
    const int64_t day = local_day(bar.time, offset_min_);
    if (day != day_ || !started_) {
      day_ = day;
      started_ = true;
      high_ = bar.high;
      low_ = bar.low;
    } else {
      if (bar.high > high_) high_ = bar.high;
      if (bar.low < low_) low_ = bar.low;
    }
    return publish({{"high", high_}, {"low", low_}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit SessionHighLow(int32_t offset) : offset_min_(offset) {}

  int64_t offset_min_;
  int64_t day_ = 0;
  bool started_ = false;
  double high_ = 0;
  double low_ = 0;
};

}  // namespace tolvex
