/*
 * Smooths four rates of change of the close with their own simple means, weights them 1 to 4, and
 * publishes that sum together with a simple-mean signal of it.
 */
#include "indicators/momentum/kst.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

Kst::Kst(const Periods& p)
    : rocs_{RateOfChangeStage(p[0]), RateOfChangeStage(p[1]), RateOfChangeStage(p[2]),
            RateOfChangeStage(p[3])},
      means_{SumWindow(p[4]), SumWindow(p[5]), SumWindow(p[6]), SumWindow(p[7])},
      signal_(p[8]),
      warmup_(0) {
  // The slowest ROC-plus-smoothing path, then the signal's length less one: 10+10, 15+10, 20+10,
  // 30+15 with signal 9 give 45 + 8 = 53.
  for (std::size_t i = 0; i < 4; ++i) warmup_ = std::max(warmup_, p[i] + p[4 + i]);
  warmup_ += p[8] - 1;
}

std::optional<double> Kst::push(double x) {
  std::array<std::optional<double>, 4> m;
  for (std::size_t i = 0; i < 4; ++i) {
    auto roc = rocs_[i].push(x);
    if (!roc || !std::isfinite(*roc)) continue;
    means_[i].push(*roc);
    m[i] = means_[i].mean();
  }
  if (!m[0] || !m[1] || !m[2] || !m[3]) return std::nullopt;
  double kst = *m[0] + (*m[1] + *m[1]) + *m[2] * 3.0 + *m[3] * 4.0;
  if (!std::isfinite(kst)) return std::nullopt;
  signal_.push(kst);
  auto signal = signal_.mean();
  if (!signal) return std::nullopt;
  return publish({{"kst", kst}, {"signal", *signal}});
}

}  // namespace tolvex
