/*
 * Computes the Jarque-Bera statistic of each full window in two passes over the closes: the first
 * finds the mean, the second adds up the second, third and fourth central moments. A flat window
 * goes through the equal-run tracker and returns 0 at once.
 */
#include "indicators/statistics/jarque_bera.h"

#include <cmath>

#include "indicators/common/period_rules.h"

namespace tolvex {

Result<JarqueBera, IndicatorError> JarqueBera::create(std::size_t n) {
  TOLVEX_TRY(check_zero_min_period(n, 4, "Jarque-Bera needs period >= 4"));
  return JarqueBera(n);
}

JarqueBera::JarqueBera(std::size_t n) : window_(n) {}

std::optional<double> JarqueBera::push(double x) {
  window_.push(x);
  run_.push(x);
  if (!window_.is_full()) return std::nullopt;
  if (run_.covers(window_.capacity())) return 0.0;
  double nf = static_cast<double>(window_.size());
  double sum = -0.0;
  window_.for_each([&](double v) { sum += v; });
  double mean = sum / nf;
  double m2 = -0.0;
  double m3 = -0.0;
  double m4 = -0.0;
  window_.for_each([&](double v) {
    double d = v - mean;
    double d2 = d * d;
    m2 += d2;
    m3 += d2 * d;
    m4 += d2 * d2;
  });
  m2 /= nf;
  m3 /= nf;
  m4 /= nf;
  // Zero variance would divide by zero in the skew and kurtosis below, so 0 is returned instead.
  if (m2 == 0) return 0.0;
  double skew = m3 / (m2 * std::sqrt(m2));
  double excess = m4 / (m2 * m2) - 3.0;
  // n/6 · (skew² + excess²/4). For {1, 2, 3, 4}: m2 = 1.25, m3 = 0, m4 = 2.5625 and excess =
  // -1.36, so the result is 4/6 · 0.4624 ≈ 0.308.
  return nf / 6.0 * (skew * skew + excess * excess / 4.0);
}

}  // namespace tolvex
