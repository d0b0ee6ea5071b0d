// Population moments of n pairs (u_i, v_i) recomputed from scratch, means
// first: for the types that keep a ring and recompute on every step. A
// coordinate that holds a single repeated value gets exactly that value as
// its mean, so its deviations, its variance and its covariances are exactly
// 0 (the mean of n copies of 0.1 summed and divided is not 0.1, and the
// ratios built on the residue would be noise).
#pragma once

#include <cstddef>

namespace tolvex {

struct PairMoments {
  double mean_u;
  double mean_v;
  double var_u;
  double var_v;
  double cov;
};

// `u(i)` and `v(i)` give the i-th pair, i = 0 .. n - 1 (n >= 1), visited in
// that order.
template <class U, class V>
PairMoments two_pass_moments(std::size_t n, U u, V v) {
  const double u0 = u(0);
  const double v0 = v(0);
  double su = -0.0;
  double sv = -0.0;
  bool u_flat = true;
  bool v_flat = true;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = u(i);
    const double b = v(i);
    su += a;
    sv += b;
    u_flat = u_flat && a == u0;
    v_flat = v_flat && b == v0;
  }
  const double nf = static_cast<double>(n);
  const double mu = u_flat ? u0 : su / nf;
  const double mv = v_flat ? v0 : sv / nf;
  double suu = -0.0;
  double svv = -0.0;
  double suv = -0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double du = u(i) - mu;
    const double dv = v(i) - mv;
    suu += du * du;
    svv += dv * dv;
    suv += du * dv;
  }
  return {mu, mv, suu / nf, svv / nf, suv / nf};
}

}  // namespace tolvex
