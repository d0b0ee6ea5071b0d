/*
 * Computes AdaptiveCci per bar. The first full window of typical prices seeds the mean with its
 * average; later bars pull the mean toward the new price at a rate set by the window's efficiency.
 */
#include "indicators/momentum/adaptive_cci.h"

#include <algorithm>
#include <cmath>

#include "indicators/common/cci_stage.h"

namespace tolvex {

std::optional<double> AdaptiveCci::push(const Candle& bar) {
  double tp = ((bar.high + bar.low) + bar.close) / 3.0;
  prices_.push(tp);
  if (!prices_.is_full()) return std::nullopt;
  std::size_t n = prices_.size();
  double nf = static_cast<double>(n);

  double path = 0.0;
  for (std::size_t k = 1; k < n; ++k) path += std::fabs(prices_[k] - prices_[k - 1]);
  double sc = 0.004162330905306971;
  // With no path, sc keeps the value the formula gives at er = 0, its slowest rate.
  if (path > 0.0) {
    double er = std::min(1.0, std::fabs(tp - prices_.oldest()) / path);
    double f = er * 0.6021505376344085 + 0.06451612903225806;
    sc = f * f;
  }
  if (!mean_) {
    double sum = -0.0;
    prices_.for_each([&](double v) { sum += v; });
    mean_ = sum / nf;
  } else {
    mean_ = *mean_ + sc * (tp - *mean_);
  }
  double m = *mean_;
  double dev = -0.0;
  prices_.for_each([&](double v) { dev += std::fabs(v - m); });
  double md = dev / nf;
  // Zero or NaN deviation gives 0.
  if (!(md > 0.0)) return 0.0;
  return (tp - m) / (md * kCciScale);
}

}  // namespace tolvex
