// High-low ranges of the three eight-hour sessions of the current local day
// so far: "asia" from local midnight, "eu" from 08:00, "us" from 16:00, each
// 0 while its session has had no bar today.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/local_calendar.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class SessionRange final : public BarDriven<SessionRange, MultiOutputEvaluator> {
 public:
  static Result<SessionRange, IndicatorError> create(int32_t utc_offset_min) {
    return SessionRange(utc_offset_min);
  }

  std::optional<double> push(const Candle& bar) {
    const int64_t day = local_day(bar.time, offset_min_);
    if (day != day_ || !started_) {
      day_ = day;
      started_ = true;
      for (Session& s : sessions_) s = Session{};
    }
    const int64_t hour = seconds_into_day(bar.time, offset_min_) / 3600;
    Session& s = sessions_[static_cast<std::size_t>(hour / 8)];
    if (bar.high > s.high) s.high = bar.high;
    if (bar.low < s.low) s.low = bar.low;
    return publish({{"asia", sessions_[0].range()},
                    {"eu", sessions_[1].range()},
                    {"us", sessions_[2].range()}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit SessionRange(int32_t offset) : offset_min_(offset) {}

  struct Session {
    double high = -std::numeric_limits<double>::infinity();
    double low = std::numeric_limits<double>::infinity();
    double range() const { return high >= low ? high - low : 0.0; }
  };

  int64_t offset_min_;
  int64_t day_ = 0;
  bool started_ = false;
  std::array<Session, 3> sessions_{};
};

}  // namespace tolvex
