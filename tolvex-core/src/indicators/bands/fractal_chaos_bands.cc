/*
 * Finds fractals in a window of 2n + 1 bars by testing the middle bar against every other bar. A
 * band level changes only when a new fractal appears, so levels carry over between bars.
 */
#include "indicators/bands/fractal_chaos_bands.h"

namespace tolvex {

Result<FractalChaosBands, IndicatorError> FractalChaosBands::create(std::size_t n) {
  TOLVEX_TRY(check_period(n));
  return FractalChaosBands(n);
}

std::optional<double> FractalChaosBands::push(const Candle& bar) {
  highs_.push(bar.high);
  lows_.push(bar.low);
  if (!highs_.is_full()) return std::nullopt;

  // Index n is the middle of the 2n + 1 slots. With n = 2 the window holds 5 bars and the centre
  // is index 2.
  double centre_high = highs_[n_];
  double centre_low = lows_[n_];
  bool fractal_high = true, fractal_low = true;
  for (std::size_t i = 0; i < highs_.size(); ++i) {
    if (i == n_) continue;
    // The test is strict, so a tie with any neighbour disqualifies the centre.
    if (!(centre_high > highs_[i])) fractal_high = false;
    if (!(centre_low < lows_[i])) fractal_low = false;
  }
  if (fractal_high) upper_ = centre_high;
  if (fractal_low) lower_ = centre_low;
  // Nothing is published until both a high and a low fractal have been seen.
  if (!upper_ || !lower_) return std::nullopt;
  return publish({{"upper", *upper_}, {"lower", *lower_}});
}

}  // namespace tolvex
