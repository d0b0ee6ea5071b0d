// The window scans behind the drawdown measures. Each runs oldest first over
// the values held, so a measure is exact for the window it describes and
// carries no residue of values that have left it.
#pragma once

#include <cstddef>
#include <limits>

#include "window.h"

namespace tolvex {

// Drawdowns of levels from a running peak that starts at -infinity: a point
// contributes (peak - x) / peak once the peak is positive.
// The sum starts from +0.0: levels that never had a positive peak have no
// drawdown, and their pain index is 0, not -0.
struct LevelDrawdowns {
  double max = 0.0;
  double sum = 0.0;
};

inline LevelDrawdowns level_drawdowns(const FifoWindow<double>& levels) {
  LevelDrawdowns out;
  double peak = -std::numeric_limits<double>::infinity();
  levels.for_each([&](double x) {
    if (x > peak) peak = x;
    if (peak > 0) {
      const double dd = (peak - x) / peak;
      if (dd > out.max) out.max = dd;
      out.sum += dd;
    }
  });
  return out;
}

// Drawdown episodes: a point at or above the running peak becomes the peak
// and closes any open episode; a point below it opens one (P = the peak) or
// deepens the open one's trough T. An episode still open at the end counts.
// Only episodes with P > 0 are counted; the depth is (P - T) / P.
class EpisodeScan {
 public:
  explicit EpisodeScan(double peak) : peak_(peak) {}

  void step(double x) {
    if (x >= peak_) {
      close();
      peak_ = x;
    } else if (!open_) {
      open_ = true;
      top_ = peak_;
      trough_ = x;
    } else if (x < trough_) {
      trough_ = x;
    }
  }

  // Closes the episode still open; call once, after the last point.
  void finish() { close(); }

  std::size_t count() const { return count_; }
  double depth_sum() const { return depth_sum_; }
  double depth_square_sum() const { return depth_square_sum_; }

 private:
  void close() {
    if (!open_) return;
    open_ = false;
    if (!(top_ > 0)) return;
    const double depth = (top_ - trough_) / top_;
    ++count_;
    depth_sum_ += depth;
    depth_square_sum_ += depth * depth;
  }

  double peak_;
  bool open_ = false;
  double top_ = 0.0;
  double trough_ = 0.0;
  std::size_t count_ = 0;
  double depth_sum_ = -0.0;
  double depth_square_sum_ = -0.0;
};

// Compounds the window's returns oldest first from an equity of 1:
// E_k = E_(k-1) * (1 + r_k). Calls f(E_k, peak) for k = 1 ... n, where the
// running peak starts at 1 (the starting equity counts as a peak) and
// already includes E_k.
template <class F>
void for_each_equity(const FifoWindow<double>& returns, F&& f) {
  double equity = 1.0;
  double peak = 1.0;
  returns.for_each([&](double r) {
    equity = equity * (1.0 + r);
    if (equity > peak) peak = equity;
    f(equity, peak);
  });
}

// Sum of the window's values, oldest first.
inline double window_sum(const FifoWindow<double>& values) {
  double s = -0.0;
  values.for_each([&](double x) { s += x; });
  return s;
}

}  // namespace tolvex
