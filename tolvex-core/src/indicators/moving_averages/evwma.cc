/*
 * Computes the elastic volume-weighted average one bar at a time. A running sum of the last n
 * volumes is kept beside the window that holds them, and each full step blends the close into the
 * previous value by its share of that sum.
 */
#include "indicators/moving_averages/evwma.h"

namespace tolvex {

std::optional<double> Evwma::push(const Candle& bar) {
  double close = bar.close, volume = bar.volume;
  // Subtracting the evicted volume before pushing keeps volume_sum_ equal to the window's
  // contents.
  if (volumes_.is_full()) volume_sum_ = volume_sum_ - volumes_.pop_front();
  volumes_.push(volume);
  volume_sum_ = volume + volume_sum_;
  if (!volumes_.is_full()) return std::nullopt;
  double v = volume_sum_;
  // When the window's volume totals zero, the previous value holds, and a first full window with
  // zero volume takes the close.
  if (v > 0) {
    double base = value_ ? *value_ : close;
    value_ = (close * volume + (v - volume) * base) / v;
  } else if (!value_) {
    value_ = close;
  }
  return value_;
}

}  // namespace tolvex
