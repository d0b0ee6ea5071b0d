/*
 * Averages the last n closes with weights sin(k * pi / (n + 1)) for k = 1 to n, and divides by the
 * weights' sum. For n = 3 the weights are about 0.707, 1 and 0.707, summing to about 2.414.
 */
#include "indicators/moving_averages/sine_weighted_ma.h"

#include <cmath>
#include <numbers>

namespace tolvex {

// Takes n from weights_.size() and accumulates into weight_sum_, so it is called only when
// size_on_fill returns true.
void SineWeightedMa::fill_weights() {
  const std::size_t n = weights_.size();
  double denom = static_cast<double>(n) + 1.0;
  for (std::size_t k = 0; k < n; ++k) {
    weights_[k] = std::sin(static_cast<double>(k + 1) * std::numbers::pi / denom);
    weight_sum_ += weights_[k];
  }
}

std::optional<double> SineWeightedMa::push(double x) {
  if (size_on_fill(weights_, win_.size(), win_.capacity())) fill_weights();
  win_.push(x);
  if (!win_.is_full()) return std::nullopt;
  double s = -0.0;
  // The weights are symmetric, since k and n + 1 - k give the same sine, so the result does not
  // depend on which end of the window index 0 names.
  for (std::size_t k = 0; k < weights_.size(); ++k) s += win_[k] * weights_[k];
  return s / weight_sum_;
}

}  // namespace tolvex
