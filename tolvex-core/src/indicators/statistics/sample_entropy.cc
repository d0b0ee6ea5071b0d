/*
 * Computes sample entropy over a window of closes. create checks n, m and r. push copies the full
 * window into flat_ and sets the tolerance to r times the window's population standard deviation.
 * It then counts template pairs that match over m points (B) and over m + 1 points (A). A flat
 * window, zero variance or no length-m match gives 0.
 */
#include "indicators/statistics/sample_entropy.h"

#include <cmath>

namespace tolvex {

Result<SampleEntropy, IndicatorError> SampleEntropy::create(std::size_t n, std::size_t m,
                                                            double r) {
  if (n == 0 || m == 0) return err(IndicatorError::period_zero());
  // n - 2 < m is tested only after n < 2, so the unsigned subtraction cannot wrap; for example, m
  // = 2 needs n >= 4.
  if (n < 2 || n - 2 < m)
    return err(IndicatorError::invalid_period("sample entropy needs period >= m + 2"));
  if (!std::isfinite(r) || !(r > 0))
    return err(
        IndicatorError::invalid_parameter("sample entropy r_factor must be finite and positive"));
  TOLVEX_TRY(check_period(n));
  return SampleEntropy(n, m, r);
}

SampleEntropy::SampleEntropy(std::size_t n, std::size_t m, double r) : window_(n), m_(m), r_(r) {}

std::optional<double> SampleEntropy::push(double x) {
  size_on_fill(flat_, window_.size(), window_.capacity());
  window_.push(x);
  run_.push(x);
  if (!window_.is_full()) return std::nullopt;
  // A run of equal values spanning the whole window gives exactly 0 without the scan.
  if (run_.covers(window_.capacity())) return 0.0;
  std::size_t n = window_.size();
  double nf = static_cast<double>(n);
  double sum = -0.0;
  for (std::size_t i = 0; i < n; ++i) {
    flat_[i] = window_[i];
    sum += flat_[i];
  }
  double mean = sum / nf;
  double ss = -0.0;
  for (double v : flat_) ss += (v - mean) * (v - mean);
  double var = ss / nf;
  if (var == 0) return 0.0;
  double tol = r_ * std::sqrt(var);
  const double* v = flat_.data();
  // Only templates starting below n - m have their (m+1)-th point v[i+m] inside the window; for
  // example, n = 5 and m = 2 allow starts 0, 1 and 2.
  std::size_t starts = n - m_;
  std::size_t b = 0;
  std::size_t a = 0;
  for (std::size_t i = 0; i < starts; ++i) {
    for (std::size_t j = i + 1; j < starts; ++j) {
      std::size_t t = 0;
      while (t < m_ && std::fabs(v[i + t] - v[j + t]) <= tol) ++t;
      // Pairs that differ by more than tol within the first m points add to neither count.
      if (t < m_) continue;
      ++b;
      if (std::fabs(v[i + m_] - v[j + m_]) <= tol) ++a;
    }
  }
  if (b == 0) return 0.0;
  double bf = static_cast<double>(b);
  // With no longer matches, ln(B) is returned instead of an infinite value; for example, B = 4
  // gives about 1.386.
  if (a == 0) return std::log(bf);
  // For example, A = 2 and B = 4 give -ln 0.5, about 0.693.
  return -std::log(static_cast<double>(a) / bf);
}

}  // namespace tolvex
