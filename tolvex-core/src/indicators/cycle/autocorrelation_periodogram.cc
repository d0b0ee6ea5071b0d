/*
 * Roofing-filtered closes fill a ring of hi + 3 values. On each full bar, the newest three are
 * correlated against every lag. Those correlations give a power for each period lo .. hi, smoothed
 * over bars and scaled by a slowly decaying peak. The result is the power-weighted mean of the
 * periods at least half as strong as that peak, clamped to [lo, hi]. start() allocates the tables
 * once, on the first full window.
 */
#include "indicators/cycle/autocorrelation_periodogram.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Tables larger than this many entries are not worth their memory.
constexpr std::size_t kMaxTable = 65536;

double angle(std::size_t n, std::size_t period) {
  return (kTwoPi * static_cast<double>(n)) / static_cast<double>(period);
}

}  // namespace

AutocorrelationPeriodogram::AutocorrelationPeriodogram(std::size_t lo, std::size_t hi)
    : lo_(lo),
      hi_(hi),
      roof_(roofing_alpha(static_cast<double>(hi)), roofing_smoother10()),
      filt_(hi + 3) {}

void AutocorrelationPeriodogram::start() {
  corr_.assign(hi_ + 1, 0.0);
  power_.assign(hi_ - lo_ + 1, 0.0);
  // lags counts n = 3 .. hi. For example, lo 8 and hi 48 give 46 * 41 = 1886 table entries, so the
  // tables are built.
  const std::size_t lags = hi_ - 2;
  const std::size_t periods = hi_ - lo_ + 1;
  // Above the limit, cos_ stays empty and push computes each cosine and sine on the spot.
  if (lags * periods > kMaxTable) return;
  cos_.resize(lags * periods);
  sin_.resize(lags * periods);
  for (std::size_t p = 0; p < periods; ++p)
    for (std::size_t n = 3; n <= hi_; ++n) {
      cos_[p * lags + (n - 3)] = std::cos(angle(n, lo_ + p));
      sin_[p * lags + (n - 3)] = std::sin(angle(n, lo_ + p));
    }
}

// The 3-point Pearson correlation of the newest three values with the
// three starting k bars back, for every lag k.
void AutocorrelationPeriodogram::correlate() {
  const double f0 = filt_.back(0), f1 = filt_.back(1), f2 = filt_.back(2);
  const double sx = (f0 + f1) + f2;
  const double sxx = (f0 * f0 + f1 * f1) + f2 * f2;
  for (std::size_t k = 0; k <= hi_; ++k) {
    // back(k + 2) reaches hi + 2 for k = hi, which is why the ring holds hi + 3 values.
    const double y0 = filt_.back(k), y1 = filt_.back(k + 1), y2 = filt_.back(k + 2);
    const double sy = (y0 + y1) + y2;
    const double sxy = (f0 * y0 + f1 * y1) + f2 * y2;
    const double syy = (y0 * y0 + y1 * y1) + y2 * y2;
    // f is zero when either triple is constant, and the correlation is then 0 instead of a
    // division by zero.
    const double f = (3 * sxx - sx * sx) * (3 * syy - sy * sy);
    corr_[k] = f > 0 ? (3 * sxy - sx * sy) / std::sqrt(f) : 0.0;
  }
}

std::optional<double> AutocorrelationPeriodogram::push(double x) {
  const std::optional<double> filt = roof_.push(x);
  if (!filt) return std::nullopt;
  filt_.push(*filt);
  if (!filt_.is_full()) return std::nullopt;
  if (corr_.empty()) start();
  correlate();
  // The peak fades by 0.5 % per bar, so an old maximum stops dominating.
  max_power_ = max_power_ * 0.995;
  const std::size_t lags = hi_ - 2;
  const bool tabled = !cos_.empty();
  for (std::size_t p = lo_; p <= hi_; ++p) {
    const std::size_t row = (p - lo_) * lags;
    double c = 0;
    double s = 0;
    // Lags 0 to 2 overlap the newest triple itself and take no part in the spectrum.
    for (std::size_t n = 3; n <= hi_; ++n) {
      const double cs = tabled ? cos_[row + (n - 3)] : std::cos(angle(n, p));
      const double sn = tabled ? sin_[row + (n - 3)] : std::sin(angle(n, p));
      c += corr_[n] * cs;
      s += corr_[n] * sn;
    }
    const double q = c * c + s * s;
    double& r = power_[p - lo_];
    // The squared magnitude is squared again and smoothed exponentially with weight 0.2.
    r = q * (q * 0.2) + r * 0.8;
    max_power_ = std::max(max_power_, r);
  }
  const double lo = static_cast<double>(lo_);
  // A zero or NaN peak means no spectrum yet, so the shortest period is returned.
  if (!(max_power_ > 0)) return lo;
  double num = 0;
  double den = 0;
  for (std::size_t p = lo_; p <= hi_; ++p) {
    const double r = power_[p - lo_];
    const double rel = r / max_power_;
    // The negated test also skips NaN ratios.
    if (!(rel >= 0.5)) continue;
    den += rel;
    num += static_cast<double>(p) * r / max_power_;
  }
  if (!(den > 0)) return lo;
  return std::clamp(num / den, lo, static_cast<double>(hi_));
}

}  // namespace tolvex
