/*
 * HilbertCore::push passes each close through a chain of RecentValues stages, and each stage
 * starts only once the one before it is full: 4 closes feed the smoothing, 7 smoothed values the
 * detrender, and 7 detrended values give Q1 and I1, the detrender three bars back. Counting the
 * fill, the first full pass comes on the 22nd close. That pass runs a homodyne step on the
 * smoothed I2 and Q2 products, then limits and smooths the period twice. HilbertPhase keeps its
 * own smoothed closes from the 4th close on and sums them against one cycle of sine and cosine to
 * get the phase.
 */
#include "indicators/cycle/hilbert_core.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEpsilon = 2.220446049250313e-16;

// The four-bar weighted mean of the last four closes, newest weighted 4.
double smoothed(const RecentValues<4>& p) {
  return (((p[3] + p[0] * 4) + p[1] * 3) + p[2] + p[2]) / 10;
}

template <std::size_t N>
double hilbert(const RecentValues<N>& v) {
  return ((v[0] * 0.0962 + v[2] * 0.5769) - v[4] * 0.5769) - v[6] * 0.0962;
}

}  // namespace

bool HilbertCore::push(double x) {
  ++count_;
  prices_.push(x);
  if (!prices_.full()) return false;
  smooth_.push(smoothed(prices_));
  if (!smooth_.full()) return false;
  // period_ starts at 0, so it is clamped to 6 here and adj is 6 * 0.075 + 0.54 = 0.99.
  const double adj = std::clamp(period_, 6.0, 50.0) * 0.075 + 0.54;
  detrender_.push(adj * hilbert(smooth_));
  if (!detrender_.full()) return false;
  q1_.push(adj * hilbert(detrender_));
  i1_.push(detrender_[3]);
  if (!q1_.full()) return false;

  const double ji = adj * hilbert(i1_);
  const double jq = adj * hilbert(q1_);
  const double i2p = i2_, q2p = q2_;
  i2_ = i2p * 0.8 + (i1_[0] - jq) * 0.2;
  q2_ = (q1_[0] + ji) * 0.2 + q2p * 0.8;
  re_ = re_ * 0.8 + (q2_ * q2p + i2_ * i2p) * 0.2;
  im_ = im_ * 0.8 + (i2_ * q2p - q2_ * i2p) * 0.2;

  double p = period_;
  // atan2 is used only when both re and im are clear of zero; otherwise p keeps the previous
  // period.
  if (std::fabs(im_) > kEpsilon && std::fabs(re_) > kEpsilon) p = kTwoPi / std::atan2(im_, re_);
  // On the first pass period_ is 0, so these two limits give 0 and the floor below lifts p to 6;
  // period_ then becomes 1.2 and smooth_period_ 0.396.
  p = std::min(p, 1.5 * period_);
  p = std::max(p, 0.67 * period_);
  if (p < 6) p = 6;
  if (p > 50) p = 50;
  period_ = period_ * 0.8 + p * 0.2;
  smooth_period_ = smooth_period_ * 0.67 + period_ * 0.33;
  return true;
}

bool HilbertPhase::push(double x) {
  prices_.push(x);
  if (prices_.full()) smooth_.push(smoothed(prices_));
  if (!core_.push(x)) return false;

  const double sp = core_.smooth_period();
  // This rounds half up; a smooth period of 0.396 gives 0, which is lifted to 1, and the cap keeps
  // the loop on filled entries only.
  std::size_t dc = static_cast<std::size_t>(std::trunc(sp + 0.5));
  if (dc == 0) dc = 1;
  dc = std::min(dc, smooth_.size());
  dc_ = dc;
  double real = 0;
  double imag = 0;
  for (std::size_t i = 0; i < dc; ++i) {
    const double a = (kTwoPi * static_cast<double>(i)) / static_cast<double>(dc);
    real += std::sin(a) * smooth_[i];
    imag += std::cos(a) * smooth_[i];
  }
  double phase;
  if (std::fabs(imag) <= 0.001) {
    phase = real >= 0 ? 180.0 : 0.0;
  } else {
    // The constant converts radians to degrees.
    phase = std::atan(real / imag) * 57.29577951308232 + 90;
  }
  phase = 360 / sp + phase;
  if (imag < 0) phase += 180;
  if (phase > 315) phase -= 360;
  phase_ = phase;
  return true;
}

}  // namespace tolvex
