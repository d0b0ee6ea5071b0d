// The co-moment window with the exact values of a coordinate that holds a
// single repeated value over the window: its mean is that value, its
// variance and every covariance with it 0. The running sums may still carry
// residues of pairs that have left the window, and a ratio over such a
// residue (a beta, a correlation) is noise, not the fixed value of a flat
// window.
#pragma once

#include <cstddef>

#include "indicators/common/co_moment_ratios.h"
#include "indicators/common/co_moment_window.h"
#include "indicators/common/equal_run.h"
#include "window.h"

namespace tolvex {

class FlatAwareCoMoments {
 public:
  explicit FlatAwareCoMoments(std::size_t n) : moments_(n) {}

  // Adds a finite pair, evicting the oldest when the window is full.
  void push(double u, double v) {
    moments_.push(u, v);
    u_run_.push(u);
    v_run_.push(v);
  }
  bool is_full() const { return moments_.is_full(); }
  std::size_t capacity() const { return moments_.capacity(); }
  const FifoWindow<CoMomentWindow::Pair>& window() const { return moments_.window(); }

  // Population moments of a full window.
  double mean_u() const { return u_flat() ? u_run_.value() : moments_.mean_u(); }
  double mean_v() const { return v_flat() ? v_run_.value() : moments_.mean_v(); }
  double var_u() const { return u_flat() ? 0.0 : moments_.var_u(); }
  double var_v() const { return v_flat() ? 0.0 : moments_.var_v(); }
  double covariance() const { return u_flat() || v_flat() ? 0.0 : moments_.covariance(); }
  // cov(u, v) / var(v), 0 when v is flat.
  double beta() const { return regression_beta(covariance(), var_v()); }
  // The clamped correlation, 0 when either coordinate does not move.
  double correlation() const { return clamped_correlation(covariance(), var_u(), var_v()); }

 private:
  bool u_flat() const { return u_run_.covers(moments_.capacity()); }
  bool v_flat() const { return v_run_.covers(moments_.capacity()); }

  CoMomentWindow moments_;
  EqualRun u_run_;
  EqualRun v_run_;
};

}  // namespace tolvex
