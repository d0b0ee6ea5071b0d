/*
 * Labels each close by where its recent log-return volatility sits among its own recent values.
 * Closes feed a log-return stage, and the returns feed a sample-variance window of vol_period.
 * Each resulting volatility goes into a sorted window of lookback values, which supplies the
 * quartiles.
 */
#include "indicators/statistics/regime_label.h"

#include <cmath>

#include "indicators/common/order_statistics.h"

namespace tolvex {

Result<RegimeLabel, IndicatorError> RegimeLabel::create(std::size_t vol_period,
                                                        std::size_t lookback) {
  // Both sizes must be at least 2 before the shared period check runs.
  if (vol_period <= 1)
    return err(IndicatorError::invalid_period("regime label needs vol_period >= 2"));
  TOLVEX_TRY(check_period(vol_period));
  if (lookback <= 1) return err(IndicatorError::invalid_period("regime label needs lookback >= 2"));
  TOLVEX_TRY(check_period(lookback));
  return RegimeLabel(vol_period, lookback);
}

RegimeLabel::RegimeLabel(std::size_t vol_period, std::size_t lookback)
    : moments_(vol_period), vols_(lookback) {}

// Only closes that LogReturnStage accepts are pushed; others leave all three stages untouched.
std::optional<double> RegimeLabel::update(const IndicatorInput& in) {
  double x = in.candle.close;
  if (!LogReturnStage::accepts(x)) return std::nullopt;
  return push(x);
}

std::optional<double> RegimeLabel::push(double x) {
  auto r = returns_.push(x);
  if (!r) return std::nullopt;
  moments_.push(*r);
  if (!moments_.is_full()) return std::nullopt;
  double vol = std::sqrt(moments_.sample_variance());
  vols_.push(vol);
  // The first label comes at close vol_period + lookback, for example 70 for 20 and 50. One close
  // yields no return, vol_period returns fill moments_, and lookback volatilities fill vols_.
  if (!vols_.is_full()) return std::nullopt;
  // The current volatility is already in vols_, so it is ranked against itself. The comparisons
  // are strict, so a volatility equal to a quartile gets 0.
  if (vol < interpolated_quantile(vols_.sorted(), 0.25)) return -1.0;
  if (vol > interpolated_quantile(vols_.sorted(), 0.75)) return 1.0;
  return 0.0;
}

}  // namespace tolvex
