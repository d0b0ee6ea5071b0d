// What Reflex and Trendflex share: a super smoother of half the period, the
// last n + 1 of its values, and the running mean square that normalises
// the window's deviation sum.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/super_smoother_stage.h"
#include "window.h"

namespace tolvex {

class FlexWindow {
 public:
  explicit FlexWindow(std::size_t n)
      : smoother_(SuperSmootherStage::of_length(static_cast<double>(n) * 0.5)),
        filt_(n + 1),
        n_(n) {}

  // Smooths x and keeps it; true once the window holds n + 1 values.
  bool push(double x) {
    filt_.push(smoother_.push(x));
    return filt_.is_full();
  }
  // Filt value i steps back (0 newest, n oldest).
  double filt(std::size_t i) const { return filt_.back(i); }
  std::size_t length() const { return n_; }

  // The window's sum S over n gives a; the value is a over the root of
  // its running mean square, 0 until that is positive.
  double normalised(double sum) {
    const double a = sum / static_cast<double>(n_);
    ms_ = ms_ * 0.96 + a * (a * 0.04);
    return ms_ > 0 ? a / std::sqrt(ms_) : 0.0;
  }

 private:
  SuperSmootherStage smoother_;
  FifoWindow<double> filt_;
  std::size_t n_;
  double ms_ = 0;
};

}  // namespace tolvex
