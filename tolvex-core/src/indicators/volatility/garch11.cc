/*
 * Validates the coefficients so that the long-run variance set in the constructor is positive,
 * then steps the recursion once per log return.
 */
#include "indicators/volatility/garch11.h"

#include <cmath>

namespace tolvex {

Result<Garch11, IndicatorError> Garch11::create(double omega, double alpha, double beta) {
  if (!std::isfinite(omega) || !std::isfinite(alpha) || !std::isfinite(beta))
    return err(IndicatorError::invalid_parameter("GARCH(1,1) parameters must be finite"));
  if (omega <= 0.0) return err(IndicatorError::invalid_parameter("GARCH(1,1) omega must be > 0"));
  if (alpha < 0.0 || beta < 0.0)
    return err(IndicatorError::invalid_parameter("GARCH(1,1) alpha and beta must be >= 0"));
  // This check also keeps the long-run divisor 1 - alpha - beta positive: omega 0.000002, alpha
  // 0.1 and beta 0.85 give 0.000002 / 0.05 = 0.00004, so the first value is near 0.0063.
  if (alpha + beta >= 1.0)
    return err(IndicatorError::invalid_parameter(
        "GARCH(1,1) requires alpha + beta < 1 (covariance stationarity)"));
  return Garch11(omega, alpha, beta);
}

std::optional<double> Garch11::push(double close) {
  auto r = log_return_.feed(close);
  if (!r) return std::nullopt;
  double var = started_ ? omega_ + alpha_ * prev_sq_ + beta_ * prev_var_ : long_run_;
  started_ = true;
  prev_sq_ = *r * *r;
  prev_var_ = var;
  return std::sqrt(var);
}

}  // namespace tolvex
