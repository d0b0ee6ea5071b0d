// Swing points of a bar series by the percentage-reversal rule: a leg runs
// while the bars extend its extreme, and a bar that retraces the extreme by
// a fraction theta confirms it as a swing point and starts the opposite leg.
// The newest `capacity` confirmed points are kept, oldest first, so the
// same tracker serves one-point studies (zigzag) and the multi-point
// retracement and chart-pattern studies.
#pragma once

#include <cstddef>

#include "window.h"

namespace tolvex {

// The reversal every swing-level and chart-pattern study uses: a swing
// point is confirmed once price retraces 5 % of the leg's extreme.
inline constexpr double kSwingReversal = 0.05;

struct SwingPoint {
  double price = 0;
  // +1 for a swing high, -1 for a swing low.
  int kind = 0;
  // 0-based index of the accepted bar that made the extreme.
  std::size_t index = 0;
};

class SwingTracker {
 public:
  // theta in (0, 1) and capacity >= 1 are the owner's to check.
  SwingTracker(double theta, std::size_t capacity)
      : down_factor_(1.0 - theta), up_factor_(1.0 + theta), points_(capacity) {}

  // Advances by one accepted bar; true when the bar confirmed a swing point
  // (then newest() is that point). The tests run in this order, so a bar
  // that extends the leg never also confirms a reversal, and a confirming
  // bar starts the new leg from its own low (after a high) or high.
  bool push(double high, double low) {
    const std::size_t t = bars_++;
    if (direction_ == 0) {
      direction_ = 1;
      extreme_ = high;
      extreme_index_ = t;
      return false;
    }
    if (direction_ > 0) {
      if (high > extreme_) return extend(high, t);
      if (!(low <= extreme_ * down_factor_)) return false;
      return confirm(-1, low, t);
    }
    if (low < extreme_) return extend(low, t);
    if (!(high >= extreme_ * up_factor_)) return false;
    return confirm(1, high, t);
  }

  // The confirmed points, oldest (0) to newest (size() - 1).
  std::size_t size() const { return points_.size(); }
  const SwingPoint& operator[](std::size_t i) const { return points_[i]; }
  const SwingPoint& newest() const { return points_.newest(); }
  std::size_t capacity() const { return points_.capacity(); }

  // Accepted bars pushed so far; the index of the next bar.
  std::size_t bars() const { return bars_; }

  // The leg in progress: +1 up, -1 down, 0 before the first bar; its
  // running extreme and the index of the bar that made it.
  int direction() const { return direction_; }
  double extreme() const { return extreme_; }
  std::size_t extreme_index() const { return extreme_index_; }

 private:
  bool extend(double price, std::size_t t) {
    extreme_ = price;
    extreme_index_ = t;
    return false;
  }
  // Records the running extreme as a point of the finished leg's kind and
  // turns to `new_direction` from `price` on bar t.
  bool confirm(int new_direction, double price, std::size_t t) {
    points_.push(SwingPoint{extreme_, -new_direction, extreme_index_});
    direction_ = new_direction;
    extreme_ = price;
    extreme_index_ = t;
    return true;
  }

  double down_factor_;
  double up_factor_;
  FifoWindow<SwingPoint> points_;
  std::size_t bars_ = 0;
  int direction_ = 0;
  double extreme_ = 0;
  std::size_t extreme_index_ = 0;
};

}  // namespace tolvex
