// Means, variances and the covariance of the last n observation pairs (u, v),
// from running sums of deviations about a pivot pair.
//
// The pivot starts at the first pair ever stored. The sums of du = u - pu,
// dv = v - pv, du^2, dv^2 and du*dv follow each pair in and out; every n
// additions the pivot moves to the window's mean pair and the sums are
// recomputed from the ring, oldest first, which bounds both their drift and
// the cancellation in the central moments when the values sit far from zero.
// The one-dimensional case is WindowMoments.
#pragma once

#include <cstddef>

#include "indicators/common/non_negative.h"
#include "window.h"

namespace tolvex {

class CoMomentWindow {
 public:
  struct Pair {
    double u = 0.0;
    double v = 0.0;
  };

  explicit CoMomentWindow(std::size_t n) : window_(n), n_(n) {}

  // Adds a finite pair, first removing the oldest pair's terms when full.
  void push(double u, double v) {
    if (window_.is_full()) {
      const Pair old = window_.pop_front();
      remove(old.u - pu_, old.v - pv_);
    }
    if (!has_pivot_) {
      pu_ = u;
      pv_ = v;
      has_pivot_ = true;
    }
    window_.push(Pair{u, v});
    add(u - pu_, v - pv_);
    if (++pushes_ >= n_) recentre();
  }

  std::size_t size() const { return window_.size(); }
  std::size_t capacity() const { return n_; }
  bool is_full() const { return window_.is_full(); }
  const FifoWindow<Pair>& window() const { return window_; }

  // Population moments of the pairs held (divided by their count, which is
  // n once the window is full). The window must not be empty.
  double mean_u() const { return pu_ + su_ / count(); }
  double mean_v() const { return pv_ + sv_ / count(); }
  double var_u() const {
    const double m = su_ / count();
    return non_negative(suu_ / count() - m * m);
  }
  double var_v() const {
    const double m = sv_ / count();
    return non_negative(svv_ / count() - m * m);
  }
  double covariance() const { return suv_ / count() - (su_ / count()) * (sv_ / count()); }

 private:
  double count() const { return static_cast<double>(window_.size()); }

  void add(double du, double dv) {
    su_ += du;
    sv_ += dv;
    suu_ += du * du;
    svv_ += dv * dv;
    suv_ += du * dv;
  }
  void remove(double du, double dv) {
    su_ -= du;
    sv_ -= dv;
    suu_ -= du * du;
    svv_ -= dv * dv;
    suv_ -= du * dv;
  }

  // Runs right after a push, so the window is never empty here.
  void recentre() {
    pushes_ = 0;
    double sum_u = -0.0;
    double sum_v = -0.0;
    window_.for_each([&](const Pair& p) {
      sum_u += p.u;
      sum_v += p.v;
    });
    pu_ = sum_u / count();
    pv_ = sum_v / count();
    su_ = sv_ = suu_ = svv_ = suv_ = -0.0;
    window_.for_each([&](const Pair& p) { add(p.u - pu_, p.v - pv_); });
  }

  FifoWindow<Pair> window_;
  std::size_t n_;
  bool has_pivot_ = false;
  double pu_ = 0.0;
  double pv_ = 0.0;
  double su_ = 0.0;
  double sv_ = 0.0;
  double suu_ = 0.0;
  double svv_ = 0.0;
  double suv_ = 0.0;
  std::size_t pushes_ = 0;
};

}  // namespace tolvex
