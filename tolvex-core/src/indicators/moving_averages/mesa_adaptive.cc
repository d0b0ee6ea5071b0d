/*
 * Implements the MESA adaptive engine. Each close passes through a weighted price smoother, a
 * detrending filter, in-phase and quadrature parts and a smoothed homodyne period estimate. The
 * phase's rate of change sets alpha for the mama and fama lines. The histories fill one after
 * another, so the stages come online in sequence, and the lines keep updating but are withheld
 * until kFirstValue closes have been seen.
 */
#include "indicators/moving_averages/mesa_adaptive.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;

}  // namespace

Status<IndicatorError> MesaAdaptive::check(double fast_limit, double slow_limit) {
  // The checks are written as conditions to pass, so NaN fails isfinite; for example, fast 0.5
  // with slow 0.05 is accepted.
  bool ok = std::isfinite(fast_limit) && std::isfinite(slow_limit) && slow_limit > 0 &&
            slow_limit <= fast_limit && fast_limit <= 1;
  if (!ok)
    return err(IndicatorError::invalid_period(
        "fast_limit, slow_limit must satisfy 0 < slow_limit <= fast_limit <= 1"));
  return Unit{};
}

double MesaAdaptive::filter(const History<7>& h, double k) {
  // This one four-tap filter serves the detrender, Q1 and both j components, and k scales it by
  // the current period.
  return k * (h[0] * 0.0962 + h[2] * 0.5769 - h[4] * 0.5769 - h[6] * 0.0962);
}

std::optional<MesaAdaptive::Lines> MesaAdaptive::push(double x) {
  ++accepted_;
  price_.push(x);
  if (!price_.full()) return std::nullopt;

  // Weights 4, 3, 2 and 1 over the newest four closes, divided by their sum, 10.
  double smooth = (x * 4 + price_[1] * 3 + price_[2] * 2 + price_[3]) / 10;
  smooth_.push(smooth);
  if (!smooth_.full()) {
    // Until the smooth history fills, both lines track the smoothed price, so the adaptive
    // recursion starts from that value rather than from zero.
    lines_.mama = lines_.fama = smooth;
    return std::nullopt;
  }

  // period_ starts at 0 but is clamped to 6 here, giving k = 0.99; at 50, k = 4.29.
  double k = std::clamp(period_, 6.0, 50.0) * 0.075 + 0.54;
  detrender_.push(filter(smooth_, k));
  if (!detrender_.full()) return std::nullopt;

  double q1 = filter(detrender_, k);
  // Index 3 is the middle of the seven detrender values, which lines I1 up with the filter output
  // Q1.
  double i1 = detrender_[3];
  q1_.push(q1);
  i1_.push(i1);
  if (!q1_.full() || !i1_.full()) return std::nullopt;

  double ji = filter(i1_, k);
  double jq = filter(q1_, k);
  double i2 = 0.2 * (i1 - jq) + 0.8 * i2_;
  double q2 = 0.2 * (q1 + ji) + 0.8 * q2_;
  double re = i2 * i2_ + q2 * q2_;
  double im = i2 * q2_ - q2 * i2_;
  i2_ = i2;
  q2_ = q2;
  re_ = 0.2 * re + 0.8 * re_;
  im_ = 0.2 * im + 0.8 * im_;

  double prev_period = period_;
  double candidate = prev_period;
  // If either smoothed component is near zero, the previous period is kept rather than dividing by
  // an angle near zero.
  if (std::fabs(im_) > kEpsilon && std::fabs(re_) > kEpsilon)
    candidate = 6.283185307179586 / std::atan2(im_, re_);
  // The candidate stays between 0.67 and 1.5 times the previous period and within 6 to 50. From
  // period_ = 0 both bounds collapse to 0, the clamp lifts the candidate to 6, and period_ becomes
  // 1.2.
  candidate = std::min(candidate, 1.5 * prev_period);
  candidate = std::max(candidate, 0.67 * prev_period);
  candidate = std::min(std::max(candidate, 6.0), 50.0);
  period_ = prev_period * 0.8 + candidate * 0.2;

  double phase = phase_;
  if (std::fabs(i1) > kEpsilon) phase = std::atan(q1 / i1) * 57.29577951308232;
  // delta is the fall in phase in degrees, with a floor of 1. For fast 0.5 and delta 5, alpha is
  // 0.1, and it is never below slow.
  double delta = std::max(phase_ - phase, 1.0);
  phase_ = phase;
  double alpha = std::max(fast_ / delta, slow_);

  lines_.mama = x * alpha + lines_.mama * (1 - alpha);
  // fama follows mama with half of mama's alpha.
  lines_.fama = lines_.fama * (1 - alpha * 0.5) + alpha * 0.5 * lines_.mama;
  // accepted_ counts every close, so lines are withheld until the 33rd one.
  if (accepted_ < kFirstValue) return std::nullopt;
  return lines_;
}

}  // namespace tolvex
