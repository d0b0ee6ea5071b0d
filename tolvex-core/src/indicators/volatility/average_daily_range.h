// Mean high-low range of the last n completed calendar days. Days are cut
// at midnight of the clock shifted by the UTC offset (minutes) and a day
// completes when the first bar of a later day arrives, so values start
// with the second day and cover fewer than n days until n have completed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/running_window_sum.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AverageDailyRange final : public BarDriven<AverageDailyRange> {
 public:
  static Result<AverageDailyRange, IndicatorError> create(std::size_t n, int32_t utc_offset_min) {
    TOLVEX_TRY(check_period(n));
    return AverageDailyRange(n, utc_offset_min);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return ranges_.capacity(); }

 private:
  AverageDailyRange(std::size_t n, int32_t offset) : offset_min_(offset), ranges_(n) {}

  int64_t day_of(int64_t time_ms) const;

  int64_t offset_min_;
  std::optional<int64_t> day_;
  double day_high_ = 0.0;
  double day_low_ = 0.0;
  RunningWindowSum ranges_;
};

}  // namespace tolvex
