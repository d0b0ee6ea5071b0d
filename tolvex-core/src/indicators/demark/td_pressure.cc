#include "indicators/demark/td_pressure.h"

namespace tolvex {

std::optional<double> TdPressure::push(const Candle& bar) {
  const double range = bar.high - bar.low;
  // A bar without range carries its volume but no pressure.
  const double pressure = range > 0.0 ? bar.volume * ((bar.close - bar.open) / range) : 0.0;
  terms_.push(pressure, bar.volume);
  if (!terms_.is_full()) return std::nullopt;
  const auto [pressures, volumes] = terms_.sums();
  const double n = static_cast<double>(n_);
  const double mean_volume = volumes / n;
  if (mean_volume == 0.0) return 0.0;
  return (pressures / n * 100.0) / mean_volume;
}

}  // namespace tolvex
