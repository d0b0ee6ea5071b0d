#include "indicators/momentum/universal_oscillator.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

std::optional<double> UniversalOscillator::push(double x) {
  const FifoWindow<double>& held = closes_.window();
  if (held.size() < 2) {
    closes_.push(x);
    return std::nullopt;
  }
  // The close two steps back is the second newest before this push.
  double w = (x - held.back(1)) * 0.5;
  if (!std::isfinite(w)) return std::nullopt;
  closes_.push(x);
  // The smoother filters the noise series as it would a close: the midpoint
  // of each value and the one before it, with its own start-up.
  double f = filter_.push(w);
  peak_ = std::max(std::fabs(f), 0.991 * peak_);
  if (peak_ == 0.0) return 0.0;
  return std::clamp(f / peak_, -1.0, 1.0);
}

}  // namespace tolvex
