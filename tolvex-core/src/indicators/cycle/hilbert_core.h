// The Hilbert-transform cycle measurement behind the Hilbert family: a
// four-bar smoothing of the close, its detrended Hilbert components, and a
// homodyne estimate of the dominant cycle period, smoothed twice.
#pragma once

#include <cstddef>

namespace tolvex {

// The last N values, newest first.
template <std::size_t N>
class RecentValues {
 public:
  void push(double v) {
    for (std::size_t i = N - 1; i > 0; --i) v_[i] = v_[i - 1];
    v_[0] = v;
    if (size_ < N) ++size_;
  }
  bool full() const { return size_ == N; }
  std::size_t size() const { return size_; }
  // i steps back; 0 is the newest.
  double operator[](std::size_t i) const { return v_[i]; }

 private:
  double v_[N] = {};
  std::size_t size_ = 0;
};

class HilbertCore {
 public:
  // Feeds one finite close; true when the period estimate was updated on
  // this close (from the 22nd close on).
  bool push(double x);

  std::size_t count() const { return count_; }
  double smooth_period() const { return smooth_period_; }
  // The newest in-phase and quadrature components.
  double i1() const { return i1_[0]; }
  double q1() const { return q1_[0]; }

 private:
  std::size_t count_ = 0;
  RecentValues<4> prices_;
  RecentValues<7> smooth_;
  RecentValues<7> detrender_;
  RecentValues<7> i1_;
  RecentValues<7> q1_;
  double i2_ = 0, q2_ = 0, re_ = 0, im_ = 0;
  double period_ = 0;
  double smooth_period_ = 0;
};

// The core plus the last 50 smoothed closes: the dominant-cycle phase of
// the smoothed close, in degrees.
class HilbertPhase {
 public:
  // As HilbertCore::push; the phase is current when it returns true.
  bool push(double x);

  const HilbertCore& core() const { return core_; }
  double phase() const { return phase_; }
  // The dominant cycle length as a count of bars: at least 1, at most the
  // number of smoothed closes held.
  std::size_t cycle_bars() const { return dc_; }
  double smooth() const { return smooth_[0]; }

 private:
  HilbertCore core_;
  RecentValues<4> prices_;
  RecentValues<50> smooth_;
  std::size_t dc_ = 1;
  double phase_ = 0;
};

}  // namespace tolvex
