// The two ratios every co-movement measure is made of, with their fixed
// values where a variance is zero: the regression slope cov / var and the
// correlation cov / sqrt(var_u * var_v), clamped to [-1, 1] because rounding
// can carry a perfect correlation a hair past either end.
#pragma once

#include <algorithm>
#include <cmath>

namespace tolvex {

// Slope of u on v: cov(u, v) / var(v), or 0 when v does not move.
inline double regression_beta(double cov, double var_v) {
  return var_v == 0.0 ? 0.0 : cov / var_v;
}

// cov / sqrt(var_u * var_v) clamped to [-1, 1], or 0 when the product of
// the variances is 0.
inline double clamped_correlation(double cov, double var_u, double var_v) {
  const double product = var_u * var_v;
  if (product == 0.0) return 0.0;
  return std::clamp(cov / std::sqrt(product), -1.0, 1.0);
}

}  // namespace tolvex
