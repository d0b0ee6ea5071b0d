/*
 * Labels the window's direction by the sign of the covariance between bar index and close,
 * recomputed from the whole window on each push.
 */
#include "indicators/statistics/trend_label.h"

#include "indicators/common/period_rules.h"

namespace tolvex {

Result<TrendLabel, IndicatorError> TrendLabel::create(std::size_t n) {
  TOLVEX_TRY(check_min_period(n, 2, "trend label needs period >= 2"));
  return TrendLabel(n);
}

TrendLabel::TrendLabel(std::size_t n) : window_(n) {}

std::optional<double> TrendLabel::push(double x) {
  window_.push(x);
  if (!window_.is_full()) return std::nullopt;
  std::size_t n = window_.size();
  double nf = static_cast<double>(n);
  double sum = -0.0;
  window_.for_each([&](double y) { sum += y; });
  double mean = sum / nf;
  // t is the mean index; for example, n = 4 gives 1.5, so the weights are −1.5, −0.5, 0.5 and 1.5.
  double t = (nf - 1.0) / 2.0;
  double cov = -0.0;
  for (std::size_t i = 0; i < n; ++i) cov += (static_cast<double>(i) - t) * (window_[i] - mean);
  if (cov < 0) return -1.0;
  if (cov > 0) return 1.0;
  // Zero covariance, for example from a flat window, gives 0.
  return 0.0;
}

}  // namespace tolvex
