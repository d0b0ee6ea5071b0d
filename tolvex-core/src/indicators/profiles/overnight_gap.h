// Opening gap of the current local day: the first bar of each day after the
// first sets O / Cp - 1 against the previous bar's close (0 when that close
// is 0), and every bar of the day yields it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/local_calendar.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class OvernightGap final : public BarDriven<OvernightGap> {
 public:
  static Result<OvernightGap, IndicatorError> create(int32_t utc_offset_min) {
    return OvernightGap(utc_offset_min);
  }

  std::optional<double> push(const Candle& bar) {
    const int64_t day = local_day(bar.time, offset_min_);
    if (!prev_close_ || day != day_) {
      if (prev_close_) gap_ = *prev_close_ == 0 ? 0.0 : bar.open / *prev_close_ - 1;
      day_ = day;
    }
    prev_close_ = bar.close;
    return gap_;
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit OvernightGap(int32_t offset) : offset_min_(offset) {}

  int64_t offset_min_;
  int64_t day_ = 0;
  std::optional<double> prev_close_;
  std::optional<double> gap_;
};

}  // namespace tolvex
