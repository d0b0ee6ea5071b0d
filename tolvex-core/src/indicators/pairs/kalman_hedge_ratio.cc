#include "indicators/pairs/kalman_hedge_ratio.h"

#include <cmath>

namespace tolvex {

Result<KalmanHedgeRatio, IndicatorError> KalmanHedgeRatio::create(double delta,
                                                                  double observation_var) {
  // Subnormal values are refused too: their noise terms are all rounding.
  if (!(delta > 0.0 && delta < 1.0) || !std::isnormal(delta))
    return err(IndicatorError::invalid_parameter("kalman hedge ratio needs delta in (0, 1)"));
  if (!(observation_var > 0.0) || !std::isnormal(observation_var))
    return err(IndicatorError::invalid_parameter("kalman hedge ratio needs observation_var > 0"));
  return KalmanHedgeRatio(delta / (1.0 - delta), observation_var);
}

std::optional<double> KalmanHedgeRatio::push(double x, double y) {
  // The step is worked on copies and kept only if everything stays finite:
  // a y whose square overflows would otherwise leave the state NaN for ever.
  double p00 = p00_;
  double p01 = p01_;
  double p10 = p10_;
  double p11 = p11_;
  if (started_) {
    p00 += q_;
    p11 += q_;
  }
  // P H' and H P with H = (y, 1).
  const double ph0 = p00 * y + p01;
  const double ph1 = p10 * y + p11;
  const double s = r_ + (y * ph0 + ph1);
  const double k0 = ph0 / s;
  const double k1 = ph1 / s;
  const double e = x - (beta_ * y + alpha_);
  const double beta = beta_ + k0 * e;
  const double alpha = alpha_ + k1 * e;
  const double hp0 = y * p00 + p10;
  const double hp1 = y * p01 + p11;
  p00 -= k0 * hp0;
  p01 -= k0 * hp1;
  p10 -= k1 * hp0;
  p11 -= k1 * hp1;
  if (!std::isfinite(beta) || !std::isfinite(alpha) || !std::isfinite(e) || !std::isfinite(p00) ||
      !std::isfinite(p01) || !std::isfinite(p10) || !std::isfinite(p11))
    return std::nullopt;
  started_ = true;
  beta_ = beta;
  alpha_ = alpha;
  p00_ = p00;
  p01_ = p01;
  p10_ = p10;
  p11_ = p11;
  return publish({{"hedge_ratio", beta}, {"intercept", alpha}, {"spread", e}});
}

}  // namespace tolvex
