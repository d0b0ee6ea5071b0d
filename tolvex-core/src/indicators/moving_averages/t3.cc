/*
 * Runs each close through six chained exponential stages and mixes the third to sixth stage
 * outputs with four weights fixed from the volume factor.
 */
#include "indicators/moving_averages/t3.h"

#include "indicators/common/stage_chain.h"

namespace tolvex {

T3::T3(std::size_t n, double v)
    : stages_{EmaStage(n), EmaStage(n), EmaStage(n), EmaStage(n), EmaStage(n), EmaStage(n)} {
  // With v = 0.7 the weights c1..c4 are -0.343, 2.499, -6.069 and 4.913, and for any v they sum to
  // exactly 1.
  double w = v * v;
  double u = v * w;
  c1_ = -u;
  c2_ = w * 3 + u * 3;
  c3_ = w * (-6) - v * 3 - u * 3;
  c4_ = w * 3 + (v * 3 + 1 + u);
}

std::optional<double> T3::push(double x) {
  std::array<double, 6> e{};
  std::optional<double> cur = x;
  for (std::size_t i = 0; i < stages_.size(); ++i) {
    cur = feed(stages_[i], cur);
    if (!cur) return std::nullopt;
    e[i] = *cur;
  }
  return ((e[5] * c1_ + e[4] * c2_) + e[3] * c3_) + e[2] * c4_;
}

}  // namespace tolvex
