/*
 * Turns each pair of prices into one observation of both series' changes, the previous step's gap
 * x - y and the previous step's changes, and keeps the last n of them in the ring. On every full
 * ring, share() regresses each change on a constant, the gap and the two lagged changes using
 * solve_pivoting. It then combines the two fits' gap coefficients and residual covariance into the
 * close's share.
 */
#include "indicators/pairs/hasbrouck_information_share.h"

#include <cmath>
#include <utility>

namespace tolvex {

std::optional<Vector4> solve_pivoting(const Matrix4& a, const Vector4& b) {
  // The augmented copy: four coefficients and the right-hand side.
  std::array<std::array<double, 5>, 4> m;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) m[i][j] = a[i][j];
    m[i][4] = b[i];
  }
  for (std::size_t k = 0; k < 4; ++k) {
    std::size_t p = k;
    for (std::size_t r = k + 1; r < 4; ++r)
      if (std::fabs(m[r][k]) >= std::fabs(m[p][k])) p = r;
    // The negated test also refuses a NaN pivot, since any comparison with NaN is false.
    if (!(std::fabs(m[p][k]) >= 1e-12)) return std::nullopt;
    std::swap(m[p], m[k]);
    for (std::size_t r = k + 1; r < 4; ++r) {
      const double f = m[r][k] / m[k][k];
      for (std::size_t j = k; j < 5; ++j) m[r][j] -= f * m[k][j];
    }
  }
  Vector4 x{};
  for (std::size_t i = 4; i-- > 0;) {
    double s = m[i][4];
    for (std::size_t j = i + 1; j < 4; ++j) s -= m[i][j] * x[j];
    x[i] = s / m[i][i];
  }
  return x;
}

std::optional<double> HasbrouckInformationShare::push(double x, double y) {
  // The first pair only becomes the previous prices, because no change exists yet.
  if (primed_ == 0) {
    x_ = x;
    y_ = y;
    primed_ = 1;
    return std::nullopt;
  }
  // Built before the state moves on, so z uses the previous prices and the lagged changes are the
  // step before's; on the second pair those lagged changes are still 0, so that observation is
  // dropped.
  const Observation o{x - x_, y - y_, x_ - y_, dx_, dy_};
  const bool formed = primed_ == 2;
  x_ = x;
  y_ = y;
  dx_ = o.dx;
  dy_ = o.dy;
  primed_ = 2;
  if (!formed) return std::nullopt;
  ring_.push(o);
  if (!ring_.is_full()) return std::nullopt;
  return share();
}

double HasbrouckInformationShare::share() const {
  auto regressors = [](const Observation& o) { return Vector4{1.0, o.z, o.dx_prev, o.dy_prev}; };
  Matrix4 a{};
  Vector4 bx{};
  Vector4 by{};
  // Both regressions share the same regressors, so one matrix A = sum r r' serves both fits and
  // only the right-hand sides differ.
  ring_.for_each([&](const Observation& o) {
    const Vector4 r = regressors(o);
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) a[i][j] += r[i] * r[j];
      bx[i] += r[i] * o.dx;
      by[i] += r[i] * o.dy;
    }
  });
  const std::optional<Vector4> beta = solve_pivoting(a, bx);
  const std::optional<Vector4> gamma = solve_pivoting(a, by);
  // Falls back to 0.5 when either fit's matrix has a pivot below 1e-12.
  if (!beta || !gamma) return 0.5;
  double s1 = 0.0, s2 = 0.0, s12 = 0.0;
  ring_.for_each([&](const Observation& o) {
    const Vector4 r = regressors(o);
    const double fx = r[0] * (*beta)[0] + r[1] * (*beta)[1] + r[2] * (*beta)[2] + r[3] * (*beta)[3];
    const double fy =
        r[0] * (*gamma)[0] + r[1] * (*gamma)[1] + r[2] * (*gamma)[2] + r[3] * (*gamma)[3];
    const double e1 = o.dx - fx;
    const double e2 = o.dy - fy;
    s1 += e1 * e1;
    s2 += e2 * e2;
    s12 += e1 * e2;
  });
  // Residual moments are divided by the observation count, not by count less the four
  // coefficients.
  const double count = static_cast<double>(ring_.size());
  s1 /= count;
  s2 /= count;
  s12 /= count;
  if (s2 <= 0.0 || s1 <= 0.0) return 0.5;
  // The speeds at which each series corrects towards the other.
  const double ax = (*beta)[1];
  const double ay = (*gamma)[1];
  // d is the variance of ay * e1 - ax * e2, the denominator of both orderings' shares.
  const double d = (ax * ax * s2) + ((ay * ay * s1) - (2.0 * ay * ax * s12));
  if (d <= 0.0) return 0.5;
  const double d1 = std::sqrt(s1);
  const double d2 = std::sqrt(s2);
  const double u = ay * d1 + (s12 * (-ax)) / d1;
  const double w = ay * s12 / d2 - ax * d2;
  // With d > 0, upper is never negative, so only its top is clamped. For example, when ax = 0,
  // upper is 1 and lower is 1 - s12^2 / (s1 s2); a residual correlation of 0.6 gives lower 0.64
  // and a value of 0.82.
  double upper = u * u / d;
  if (upper > 1.0) upper = 1.0;
  double lower = 1.0 - w * w / d;
  if (lower < 0.0) lower = 0.0;
  if (lower > 1.0) lower = 1.0;
  const double value = (upper + lower) * 0.5;
  // Any infinity or NaN left after the clamps falls back to 0.5.
  return std::isfinite(value) ? value : 0.5;
}

}  // namespace tolvex
