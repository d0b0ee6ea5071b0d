/*
 * Deviations from the m-close mean feed the signed sums; the result is the up share in percent, 50
 * without deviation.
 */
#include "indicators/momentum/tii.h"

#include <algorithm>

namespace tolvex {

std::optional<double> Tii::push(double x) {
  mean_.push(x);
  auto m = mean_.mean();
  if (!m) return std::nullopt;
  devs_.push(x - *m);
  if (!devs_.is_full()) return std::nullopt;
  double total = devs_.up() + devs_.down();
  if (!(total > 0.0)) return 50.0;
  return std::clamp(devs_.up() * 100.0 / total, 0.0, 100.0);
}

}  // namespace tolvex
