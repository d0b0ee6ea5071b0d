// Overnight and intraday returns of the current local day: the day's open
// against the previous bar's close, and the current close against the
// day's open (each 0 when its base is 0). Values start with the second day.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/local_calendar.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class OvernightIntradayReturn final
    : public BarDriven<OvernightIntradayReturn, MultiOutputEvaluator> {
 public:
  static Result<OvernightIntradayReturn, IndicatorError> create(int32_t utc_offset_min) {
    return OvernightIntradayReturn(utc_offset_min);
  }

  std::optional<double> push(const Candle& bar) {
    const int64_t day = local_day(bar.time, offset_min_);
    if (!prev_close_ || day != day_) {
      if (prev_close_) overnight_ = *prev_close_ == 0 ? 0.0 : bar.open / *prev_close_ - 1;
      day_ = day;
      day_open_ = bar.open;
    }
    prev_close_ = bar.close;
    if (!overnight_) return std::nullopt;
    const double intraday = day_open_ == 0 ? 0.0 : bar.close / day_open_ - 1;
    return publish({{"overnight", *overnight_}, {"intraday", intraday}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit OvernightIntradayReturn(int32_t offset) : offset_min_(offset) {}

  int64_t offset_min_;
  int64_t day_ = 0;
  double day_open_ = 0;
  std::optional<double> prev_close_;
  std::optional<double> overnight_;
};

}  // namespace tolvex
