/*
 * Keeps the previous close. From the second bar on, it pushes the overnight and open-to-close log
 * returns into n-wide moment windows and the Rogers-Satchell term into an n-wide running sum,
 * giving values from bar n + 1.
 */
#include "indicators/volatility/yang_zhang_volatility.h"

#include <cmath>

#include "indicators/common/annualise.h"
#include "indicators/common/non_negative.h"
#include "indicators/common/period_rules.h"
#include "indicators/volatility/rogers_satchell_term.h"

namespace tolvex {

Result<YangZhangVolatility, IndicatorError> YangZhangVolatility::create(std::size_t n,
                                                                        std::size_t bars_per_year) {
  if (bars_per_year == 0) return err(IndicatorError::period_zero());
  TOLVEX_TRY(check_zero_min_period(n, 2, "Yang-Zhang period must be >= 2"));
  return YangZhangVolatility(n, annualisation_factor(bars_per_year));
}

YangZhangVolatility::YangZhangVolatility(std::size_t n, double factor)
    : overnight_(n), open_close_(n), rs_(n), factor_(factor) {
  double len = static_cast<double>(n);
  // For n = 10, k = 0.34 / (1.34 + 11 / 9) ≈ 0.133; n = 1 would divide by zero.
  k_ = 0.34 / (1.34 + (len + 1.0) / (len - 1.0));
}

std::optional<double> YangZhangVolatility::push(const Candle& bar) {
  std::optional<double> prev = prev_close_;
  // The close is stored before the early return, so the first bar still supplies the previous
  // close.
  prev_close_ = bar.close;
  if (!prev) return std::nullopt;
  // Both moment windows take one value per bar, so they recentre together.
  overnight_.push(std::log(bar.open / *prev));
  open_close_.push(std::log(bar.close / bar.open));
  rs_.push(rogers_satchell_term(bar));
  // All three windows take one value per bar, so a full sum means the moment windows are full too.
  if (!rs_.is_full()) return std::nullopt;
  double rs_var = non_negative(rs_.sum() / static_cast<double>(rs_.capacity()));
  double var =
      overnight_.sample_variance() + k_ * open_close_.sample_variance() + (1.0 - k_) * rs_var;
  return annualised_percent(std::sqrt(non_negative(var)), factor_);
}

}  // namespace tolvex
