#include "indicators/volatility/average_daily_range.h"

#include "indicators/common/local_calendar.h"

namespace tolvex {

// Days since the epoch of the shifted clock serve as the day key.
int64_t AverageDailyRange::day_of(int64_t time_ms) const {
  return local_day(time_ms, offset_min_);
}

std::optional<double> AverageDailyRange::push(const Candle& bar) {
  int64_t day = day_of(bar.time);
  if (day_ && *day_ == day) {
    if (bar.high > day_high_) day_high_ = bar.high;
    if (bar.low < day_low_) day_low_ = bar.low;
  } else {
    if (day_) ranges_.push(day_high_ - day_low_);
    day_ = day;
    day_high_ = bar.high;
    day_low_ = bar.low;
  }
  if (ranges_.empty()) return std::nullopt;
  return ranges_.sum() / static_cast<double>(ranges_.size());
}

}  // namespace tolvex
