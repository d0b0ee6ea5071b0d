/*
 * Each close is kept in closes_ and fed to the Hilbert phase. When the phase updates, the phase
 * and its 45-degree lead give two sines, the mean of the last cycle_bars closes gives itrend, and
 * a four-bar weighted mean of itrend gives the trendline. Later rules override earlier ones. The
 * last verdict is held between updates and given from the 50th close on.
 */
#include "indicators/cycle/ht_trend_mode.h"

#include <cmath>

namespace tolvex {

std::optional<double> HtTrendMode::push(double x) {
  closes_.push(x);
  if (phase_.push(x)) {
    constexpr double kPi = 3.141592653589793;
    const double phase = phase_.phase();
    const double sp = phase_.core().smooth_period();
    const double sine = std::sin((phase * kPi) / 180);
    const double lead_sine = std::sin(((phase + 45) * kPi) / 180);

    const std::size_t dc = phase_.cycle_bars();
    double sum = 0;
    // closes_ gets every close and cycle_bars never exceeds the smoothed closes held, so every
    // index read here is filled.
    for (std::size_t i = 0; i < dc; ++i) sum += closes_[i];
    const double itrend = sum / static_cast<double>(dc);
    const double trendline = (((it3_ + itrend * 4) + it1_ * 3) + it2_ + it2_) / 10;
    it3_ = it2_;
    it2_ = it1_;
    it1_ = itrend;

    double trend = 1;
    // The sine crossing its lead either way marks a cycle turn and restarts the count of bars in
    // trend.
    if ((lead_sine < sine && sine_ <= lead_sine_) || (sine < lead_sine && lead_sine_ <= sine_)) {
      days_in_trend_ = 0;
      trend = 0;
    }
    days_in_trend_ += 1;
    if (days_in_trend_ < 0.5 * sp) trend = 0;
    const double advance = phase - prev_phase_;
    if (sp != 0 && 241.2 / sp < advance && advance < 540 / sp) trend = 0;
    // A smoothed close 1.5% or more away from the trendline forces trend, overriding every zero
    // set above.
    if (trendline != 0 && std::fabs((phase_.smooth() - trendline) / trendline) >= 0.015) trend = 1;

    prev_phase_ = phase;
    sine_ = sine;
    lead_sine_ = lead_sine;
    trend_ = trend;
  }
  if (phase_.core().count() < 50) return std::nullopt;
  return trend_;
}

}  // namespace tolvex
