/*
 * On each pair, pushes into a rolling co-moment window and regresses the close on the reference to
 * get the hedge ratio and intercept. It then rewrites every residual of the window into e_ and
 * publishes the newest residual together with an ADF t statistic of those residuals. adf_stat
 * regresses each change d(t) on e(t-1) and the p lagged changes through normal equations, then
 * divides the e(t-1) coefficient by its standard error.
 */
#include "indicators/pairs/cointegration.h"

#include <cmath>
#include <span>

#include "indicators/pairs/storage_rules.h"

namespace tolvex {

Result<Cointegration, IndicatorError> Cointegration::create(std::size_t n, std::size_t adf_lags) {
  // The minimum is 4 + 2 * adf_lags; for example, adf_lags = 2 needs n >= 8.
  if (n < saturating_add_mul(4, 2, adf_lags))
    return err(IndicatorError::invalid_period("cointegration needs period >= 2*adf_lags + 4"));
  TOLVEX_TRY(check_period(n));
  // The normal matrix has (adf_lags + 1)^2 entries.
  const std::size_t side = adf_lags + 1;
  TOLVEX_TRY(check_storable(saturating_add_mul(0, side, side)));
  return Cointegration(n, adf_lags);
}

std::optional<double> Cointegration::push(double x, double y) {
  const std::size_t n = moments_.capacity();
  if (size_on_fill(e_, moments_.window().size(), n)) {
    d_.resize(n);
    row_.resize(lags_ + 1);
    eq_.size(lags_ + 1, 2);
  }
  moments_.push(x, y);
  if (!moments_.is_full()) return std::nullopt;
  const double beta = moments_.beta();
  const double intercept = moments_.mean_u() - beta * moments_.mean_v();
  std::size_t k = 0;
  moments_.window().for_each(
      [&](const CoMomentWindow::Pair& p) { e_[k++] = p.u - (intercept + beta * p.v); });
  const double spread = e_[n - 1];
  const double adf = adf_stat();
  return publish({{"hedge_ratio", beta}, {"spread", spread}, {"adf_stat", adf}});
}

double Cointegration::adf_stat() {
  const std::size_t n = e_.size();
  const std::size_t p = lags_;
  const std::size_t m = p + 1;
  for (std::size_t i = 1; i < n; ++i) d_[i] = e_[i] - e_[i - 1];
  // Row of t: e(t-1), then the changes d(t-1) .. d(t-p).
  auto fill_row = [&](std::size_t t) {
    row_[0] = e_[t - 1];
    for (std::size_t j = 1; j <= p; ++j) row_[j] = d_[t - j];
  };
  eq_.clear();
  const double unused = 0.0;
  for (std::size_t t = p + 1; t < n; ++t) {
    fill_row(t);
    const double sides[2] = {d_[t], unused};
    eq_.add_row(row_, sides);
  }
  eq_.set_unit_side(1, 0);
  // A singular system has no coefficients, so the statistic is reported as 0.
  if (!eq_.solve()) return 0.0;
  double ssr = 0.0;
  for (std::size_t t = p + 1; t < n; ++t) {
    fill_row(t);
    double fit = 0.0;
    for (std::size_t j = 0; j < m; ++j) fit += row_[j] * eq_.solution(0, j);
    const double r = d_[t] - fit;
    ssr += r * r;
  }
  const std::size_t rows = n - p - 1;
  // n >= 2p + 4 gives rows = n - p - 1 >= p + 3, so rows - m >= 2. This divisor is therefore never
  // zero and never wraps around.
  const double s2 = ssr / static_cast<double>(rows - m);
  // Solving against the unit side yields the first column of the inverse, so this is its [0][0]
  // entry. It scales s2 into the variance of the e(t-1) coefficient.
  const double v = eq_.solution(1, 0);
  const double scale = s2 * v;
  // A non-positive or NaN variance leaves no standard error, so 0 is returned.
  if (!(scale > 0.0)) return 0.0;
  return eq_.solution(0, 0) / std::sqrt(scale);
}

}  // namespace tolvex
