/*
 * Builds the compile-time table of oscillator rows that the indicator registry reads. Each row
 * ties a name to a factory instantiated on that type's create function, a space-separated list of
 * parameter names, optional output names, the input it reads when it sets .reads, typical
 * parameter values and a one-line summary. Rows that leave a field out get the member's default
 * from IndicatorRow. The whole table is checked at compile time by first_inconsistent_row before
 * it is handed out.
 */
#include "indicators/families.h"
#include "indicators/oscillators/accelerator_oscillator.h"
#include "indicators/oscillators/apo.h"
#include "indicators/oscillators/awesome_oscillator.h"
#include "indicators/oscillators/awesome_oscillator_histogram.h"
#include "indicators/oscillators/elder_impulse.h"
#include "indicators/oscillators/elder_ray.h"
#include "indicators/oscillators/kase_permission_stochastic.h"
#include "indicators/oscillators/macd_fix.h"
#include "indicators/oscillators/macd_histogram.h"
#include "indicators/oscillators/macd_indicator.h"
#include "indicators/oscillators/ppo.h"
#include "indicators/oscillators/ppo_histogram.h"
#include "indicators/oscillators/qqe.h"
#include "indicators/oscillators/smi.h"
#include "indicators/oscillators/stc.h"
#include "indicators/oscillators/stoch_rsi.h"
#include "indicators/oscillators/stochastic.h"
#include "indicators/oscillators/stochastic_cci.h"
#include "indicators/oscillators/volume_weighted_macd.h"
#include "indicators/oscillators/wave_trend.h"
#include "indicators/oscillators/williams_r.h"
#include "indicators/oscillators/zero_lag_macd.h"

namespace tolvex {

// The array is a function-local static constexpr, so it is constant-initialised and outlives every
// call, which keeps the returned span valid for the program's life. Rows are in byte-wise order of
// name, uppercase before lowercase, which is why StochRsi precedes Stochastic. Each typical list
// gives one value per word of param_names in the same order: Stc's {23, 50, 10, 0.5} maps to fast,
// slow, cycle and factor, where 23 < 50 satisfies its fast-before-slow check and 0.5 lies in its
// (0, 1] factor range.
std::span<const IndicatorRow> oscillators_rows() {
  // The alias Macd is resolved by the registry, not listed here.
  // clang-format off
  static constexpr IndicatorRow kRows[] = {
      {.name = "AcceleratorOscillator", .factory = factory<&AcceleratorOscillator::create>,
       .param_names = "fast slow signal", .reads = Input::Bar, .typical = {5, 34, 5},
       .summary = "The awesome oscillator minus its simple mean."},
      {.name = "Apo", .factory = factory<&Apo::create>,
       .param_names = "fast slow", .typical = {12, 26},
       .summary = "Fast EMA minus slow EMA of the close."},
      {.name = "AwesomeOscillator", .factory = factory<&AwesomeOscillator::create>,
       .param_names = "fast slow", .reads = Input::Bar, .typical = {5, 34},
       .summary = "Fast mean minus slow mean of the bar midpoint."},
      {.name = "AwesomeOscillatorHistogram",
       .factory = factory<&AwesomeOscillatorHistogram::create>,
       .param_names = "fast slow lag", .reads = Input::Bar, .typical = {5, 34, 1},
       .summary = "Change of the awesome oscillator over a number of steps."},
      {.name = "ElderImpulse", .factory = factory<&ElderImpulse::create>,
       .param_names = "ema fast slow signal", .typical = {13, 12, 26, 9},
       .summary = "+1 when the EMA and the MACD histogram both rose, -1 when both fell, else 0."},
      {.name = "ElderRay", .factory = factory<&ElderRay::create>,
       .param_names = "period", .outputs = "bull_power bear_power", .reads = Input::Bar,
       .typical = {13},
       .summary = "High and low of the bar against an EMA of the close."},
      {.name = "KasePermissionStochastic", .factory = factory<&KasePermissionStochastic::create>,
       .param_names = "lookback smoothing", .outputs = "fast slow", .reads = Input::Bar,
       .typical = {10, 3},
       .summary = "Raw stochastic of the last n bars, smoothed once and twice by EMAs."},
      {.name = "MacdFix", .factory = factory<&MacdFix::create>,
       .param_names = "signal", .outputs = "macd signal histogram", .typical = {9},
       .summary = "MACD with the fixed 12/26 coefficients 0.15 and 0.075."},
      {.name = "MacdHistogram", .factory = factory<&MacdHistogram::create>,
       .param_names = "fast slow signal", .typical = {12, 26, 9},
       .summary = "MACD line minus its signal average."},
      {.name = "MacdIndicator", .factory = factory<&MacdIndicator::create>,
       .param_names = "fast slow signal", .outputs = "macd signal histogram",
       .typical = {12, 26, 9},
       .summary = "MACD line of the close, its EMA signal and their difference."},
      {.name = "Ppo", .factory = factory<&Ppo::create>,
       .param_names = "fast slow", .typical = {12, 26},
       .summary = "EMA difference as a percentage of the slow EMA."},
      {.name = "PpoHistogram", .factory = factory<&PpoHistogram::create>,
       .param_names = "fast slow signal", .typical = {12, 26, 9},
       .summary = "Percentage price oscillator minus its EMA signal line."},
      {.name = "Qqe", .factory = factory<&Qqe::create>,
       .param_names = "rsi_period smoothing factor", .outputs = "rsi_ma trailing_line",
       .typical = {14, 5, 4.236},
       .summary = "Smoothed RSI with a volatility-spaced trailing line."},
      {.name = "Smi", .factory = factory<&Smi::create>,
       .param_names = "lookback smoothing double_smoothing", .reads = Input::Bar,
       .typical = {10, 3, 3},
       .summary = "Smoothed close minus range midpoint, in percent of half the range."},
      {.name = "Stc", .factory = factory<&Stc::create>,
       .param_names = "fast slow cycle factor", .typical = {23, 50, 10, 0.5},
       .summary = "Schaff trend cycle: two smoothed stochastic rounds over the MACD line."},
      {.name = "StochRsi", .factory = factory<&StochRsi::create>,
       .param_names = "rsi_period stoch_period", .typical = {14, 14},
       .summary = "Position of the RSI within the range of its last k values, 0 to 100."},
      {.name = "Stochastic", .factory = factory<&Stochastic::create>,
       .param_names = "k d", .outputs = "k d", .reads = Input::Bar, .typical = {14, 3},
       .summary = "%K of the close within the last k bars' range and its simple mean %D."},
      {.name = "StochasticCci", .factory = factory<&StochasticCci::create>,
       .param_names = "period", .reads = Input::Bar, .typical = {14},
       .summary = "Stochastic of the last n values of the n-bar CCI, 0 to 100."},
      {.name = "VolumeWeightedMacd", .factory = factory<&VolumeWeightedMacd::create>,
       .param_names = "fast slow signal", .outputs = "macd signal histogram", .reads = Input::Bar,
       .typical = {12, 26, 9},
       .summary = "MACD of volume-weighted averages of the close with an EMA signal."},
      {.name = "WaveTrend", .factory = factory<&WaveTrend::create>,
       .param_names = "channel average signal", .outputs = "wt1 wt2", .reads = Input::Bar,
       .typical = {10, 21, 4},
       .summary = "Smoothed channel index of the typical price and its simple mean."},
      {.name = "WilliamsR", .factory = factory<&WilliamsR::create>,
       .param_names = "period", .reads = Input::Bar, .typical = {14},
       .summary = "Close below the n-bar highest high, in percent of the range: -100 to 0."},
      {.name = "ZeroLagMacd", .factory = factory<&ZeroLagMacd::create>,
       .param_names = "fast slow signal", .outputs = "macd signal histogram",
       .typical = {12, 26, 9},
       .summary = "MACD built from zero-lag exponential averages."},
  };
  // clang-format on
  static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
                "an oscillator row is inconsistent");
  // This is reached only when the static_assert above compiled, meaning first_inconsistent_row
  // found no bad row and returned npos. The array of 22 rows converts implicitly to a span
  // carrying that size.
  return kRows;
}

}  // namespace tolvex
