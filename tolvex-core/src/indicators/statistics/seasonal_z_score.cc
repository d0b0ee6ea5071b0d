/*
 * Keeps running statistics of close-to-close simple returns for each of the 24 local hours. Each
 * return is scored against its hour's earlier returns before it is folded in, so a return never
 * counts toward its own z-score.
 */
#include "indicators/statistics/seasonal_z_score.h"

#include <cmath>

#include "indicators/common/local_calendar.h"

namespace tolvex {

Result<SeasonalZScore, IndicatorError> SeasonalZScore::create(int32_t utc_offset_minutes) {
  return SeasonalZScore(utc_offset_minutes);
}

int SeasonalZScore::hour_of_day(int64_t time_ms, int32_t utc_offset_minutes) {
  return static_cast<int>(seconds_into_day(time_ms, utc_offset_minutes) / 3600);
}

std::optional<double> SeasonalZScore::push(const Candle& bar) {
  double close = bar.close;
  if (!prev_close_) {
    prev_close_ = close;
    return std::nullopt;
  }
  // A zero previous close yields a return of 0 instead of a division by zero.
  double r = *prev_close_ == 0 ? 0.0 : close / *prev_close_ - 1.0;
  HourStats& h = hours_[static_cast<std::size_t>(hour_of_day(bar.time, offset_))];
  std::optional<double> z;
  if (h.count > 1) {
    // Sample variance of the earlier returns; zero variance scores 0.
    double var = h.m2 / (h.count - 1.0);
    z = var > 0 ? (r - h.mean) / std::sqrt(var) : 0.0;
  }
  h.count += 1.0;
  double old_mean = h.mean;
  // Welford update: m2 uses both the old and the new mean.
  h.mean += (r - old_mean) / h.count;
  h.m2 += (r - old_mean) * (r - h.mean);
  prev_close_ = close;
  return z;
}

}  // namespace tolvex
