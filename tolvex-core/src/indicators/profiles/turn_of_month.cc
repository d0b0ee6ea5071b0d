#include "indicators/profiles/turn_of_month.h"

#include <algorithm>

#include "indicators/common/local_calendar.h"

namespace tolvex {

bool TurnOfMonth::is_turn_of_month(int64_t day) const {
  const CivilDate date = civil_from_days(day);
  const int64_t month_days = days_in_month(date.year, date.month);
  return date.day <= a_ || date.day > std::max<int64_t>(month_days - b_, 0);
}

// The first bar closes no day: it only opens the first one, so the first
// return (of the second day) is known on the third day's first bar.
std::optional<double> TurnOfMonth::push(const Candle& bar) {
  const int64_t day = local_day(bar.time, offset_min_);
  if (day_ && *day_ == day) {
    day_close_ = bar.close;
  } else {
    if (day_) {
      if (prior_day_close_) {
        const double ret = *prior_day_close_ == 0 ? 0.0 : day_close_ / *prior_day_close_ - 1;
        if (is_turn_of_month(*day_)) {
          total_ += ret;
          ++count_;
        }
      }
      prior_day_close_ = day_close_;
    }
    day_ = day;
    day_close_ = bar.close;
  }
  if (count_ == 0) return std::nullopt;
  return total_ / static_cast<double>(count_);
}

}  // namespace tolvex
