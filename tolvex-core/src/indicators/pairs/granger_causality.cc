#include "indicators/pairs/granger_causality.h"

#include <cmath>
#include <span>

#include "indicators/pairs/storage_rules.h"

namespace tolvex {

Result<GrangerCausality, IndicatorError> GrangerCausality::create(std::size_t n, std::size_t lag) {
  if (lag < 1) return err(IndicatorError::invalid_period("granger causality needs lag >= 1"));
  TOLVEX_TRY(check_period(lag));
  if (n < saturating_add_mul(2, 3, lag))
    return err(IndicatorError::invalid_period("granger causality needs period >= 3*lag + 2"));
  TOLVEX_TRY(check_period(n));
  // The unrestricted normal matrix has (2 * lag + 1)^2 entries.
  const std::size_t side = saturating_add_mul(1, 2, lag);
  TOLVEX_TRY(check_storable(saturating_add_mul(0, side, side)));
  return GrangerCausality(n, lag);
}

void GrangerCausality::fill_row(std::size_t t) {
  row_[0] = 1.0;
  for (std::size_t j = 1; j <= lag_; ++j) {
    row_[j] = x_[t - j];
    row_[lag_ + j] = y_[t - j];
  }
}

void GrangerCausality::accumulate() {
  const std::size_t n = ring_.size();
  unrestricted_.clear();
  for (std::size_t t = lag_; t < n; ++t) {
    fill_row(t);
    unrestricted_.add_row(row_, std::span<const double>(&x_[t], 1));
  }
  // The restricted rows are the leading lag + 1 entries of the same rows.
  restricted_.take_leading(unrestricted_);
}

std::optional<double> GrangerCausality::residual_sum(NormalEquations& eq) {
  if (!eq.solve()) return std::nullopt;
  const std::size_t n = ring_.size();
  const std::size_t m = eq.unknowns();
  double ssr = 0.0;
  for (std::size_t t = lag_; t < n; ++t) {
    fill_row(t);
    double fit = 0.0;
    for (std::size_t j = 0; j < m; ++j) fit += row_[j] * eq.solution(0, j);
    const double e = x_[t] - fit;
    ssr += e * e;
  }
  return ssr;
}

std::optional<double> GrangerCausality::push(double x, double y) {
  const std::size_t n = ring_.capacity();
  if (size_on_fill(x_, ring_.size(), n)) {
    y_.resize(n);
    row_.resize(2 * lag_ + 1);
    restricted_.size(lag_ + 1, 1);
    unrestricted_.size(2 * lag_ + 1, 1);
  }
  ring_.push(PairInput{x, y});
  if (!ring_.is_full()) return std::nullopt;
  std::size_t k = 0;
  bool x_flat = true, y_flat = true;
  const PairInput first = ring_.oldest();
  ring_.for_each([&](const PairInput& p) {
    // Only the lagged values (all but the newest) enter the regressors.
    if (k + 1 < n) {
      x_flat = x_flat && p.x == first.x;
      y_flat = y_flat && p.y == first.y;
    }
    x_[k] = p.x;
    y_[k] = p.y;
    ++k;
  });
  // Lagged values that do not move make a fit's normal matrix exactly
  // singular; the accumulated sums need not show it to the pivot test.
  if (x_flat || y_flat) return 0.0;
  accumulate();
  const std::optional<double> ssr_r = residual_sum(restricted_);
  if (!ssr_r) return 0.0;
  const std::optional<double> ssr_u = residual_sum(unrestricted_);
  if (!ssr_u) return 0.0;
  const double lag = static_cast<double>(lag_);
  // n - lag rows, less the unrestricted fit's 2 * lag + 1 coefficients.
  const double dof = static_cast<double>(n - lag_ - (2 * lag_ + 1));
  const double f = ((*ssr_r - *ssr_u) / lag) / (*ssr_u / dof);
  if (std::isnan(f) || f < 0.0) return 0.0;
  return f;
}

}  // namespace tolvex
