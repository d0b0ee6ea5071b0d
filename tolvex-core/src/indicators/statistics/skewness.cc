/*
 * Population skewness from the window's first three raw moments; a window of equal values returns
 * 0 directly.
 */
#include "indicators/statistics/skewness.h"

#include <cmath>

#include "indicators/common/non_negative.h"
#include "indicators/common/period_rules.h"

namespace tolvex {

Result<Skewness, IndicatorError> Skewness::create(std::size_t n) {
  TOLVEX_TRY(check_min_period(n, 3, "skewness needs period >= 3"));
  return Skewness(n);
}

Skewness::Skewness(std::size_t n) : sums_(n) {}

std::optional<double> Skewness::push(double x) {
  sums_.push(x);
  run_.push(x);
  if (!sums_.is_full()) return std::nullopt;
  if (run_.covers(sums_.capacity())) return 0.0;
  double m1 = sums_.moment(1);
  double m2 = sums_.moment(2);
  double m3 = sums_.moment(3);
  // Population variance as E[x²] − E[x]².
  double v = non_negative(m2 - m1 * m1);
  if (v == 0) return 0.0;
  // For example, the window 0, 0, 3 gives m1 = 1, m2 = 3 and m3 = 9, so v = 2, the numerator is 2,
  // and the result is 2 / (2√2), about 0.707.
  return (m3 - 3.0 * m1 * m2 + 2.0 * (m1 * m1 * m1)) / (v * std::sqrt(v));
}

}  // namespace tolvex
