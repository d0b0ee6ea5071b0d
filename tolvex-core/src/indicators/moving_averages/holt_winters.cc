/*
 * Runs Holt's level-and-trend recursion: the first close only seeds, the second sets level and
 * trend, and each later close is blended with the last forecast.
 */
#include "indicators/moving_averages/holt_winters.h"

namespace tolvex {

std::optional<double> HoltWinters::push(double x) {
  if (count_ == 0) {
    first_ = x;
    count_ = 1;
    return std::nullopt;
  }
  if (count_ == 1) {
    level_ = x;
    trend_ = x - first_;
    count_ = 2;
    // For closes 10 then 12 the level is 12 and the trend is 2, so 14 is returned.
    return level_ + trend_;
  }
  double level = x * alpha_ + (level_ + trend_) * (1 - alpha_);
  trend_ = trend_ * (1 - beta_) + beta_ * (level - level_);
  level_ = level;
  return level_ + trend_;
}

}  // namespace tolvex
