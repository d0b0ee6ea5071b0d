/*
 * Builds the compile-time table of the cycle indicators, each row giving a name, a factory bound
 * to that indicator's create, its parameter names, typical values, any output names and a one-line
 * summary. The rows for HilbertDominantCycle, HtDcPhase, HtPhasor, HtTrendMode, SineWave and
 * AdaptiveCycle give no parameters. Within the shown headers, those with no parameters have a
 * create that takes no arguments, and the typical values line up with create's arguments in order,
 * as {30, 60} does for fast and slow. The static_assert runs first_inconsistent_row over the
 * table, so a new row placed out of name order, or a parameter without a name or typical value,
 * stops the build. Adding an indicator means including its header and inserting its row in order.
 */
#include "indicators/cycle/adaptive_cycle.h"
#include "indicators/cycle/adaptive_laguerre_filter.h"
#include "indicators/cycle/autocorrelation_periodogram.h"
#include "indicators/cycle/bandpass_filter.h"
#include "indicators/cycle/center_of_gravity.h"
#include "indicators/cycle/correlation_trend_indicator.h"
#include "indicators/cycle/cybernetic_cycle.h"
#include "indicators/cycle/decycler.h"
#include "indicators/cycle/decycler_oscillator.h"
#include "indicators/cycle/ehlers_stochastic.h"
#include "indicators/cycle/empirical_mode_decomposition.h"
#include "indicators/cycle/even_better_sinewave.h"
#include "indicators/cycle/highpass_filter.h"
#include "indicators/cycle/hilbert_dominant_cycle.h"
#include "indicators/cycle/ht_dc_phase.h"
#include "indicators/cycle/ht_phasor.h"
#include "indicators/cycle/ht_trend_mode.h"
#include "indicators/cycle/instantaneous_trendline.h"
#include "indicators/cycle/reflex.h"
#include "indicators/cycle/roofing_filter.h"
#include "indicators/cycle/sine_wave.h"
#include "indicators/cycle/trendflex.h"
#include "indicators/cycle/wave_pm.h"
#include "indicators/families.h"

namespace tolvex {
namespace {

// All read the close alone.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AdaptiveCycle", .factory = factory<&AdaptiveCycle::create>,
     .summary = "Half the Hilbert dominant cycle in whole bars, within [3, 25]."},
    {.name = "AdaptiveLaguerreFilter", .factory = factory<&AdaptiveLaguerreFilter::create>,
     .param_names = "period", .typical = {20},
     .summary = "Four-stage Laguerre filter whose alpha follows the close's relative moves."},
    {.name = "AutocorrelationPeriodogram", .factory = factory<&AutocorrelationPeriodogram::create>,
     .param_names = "min_period max_period", .typical = {10, 48},
     .summary = "Dominant cycle from the power spectrum of the roofed close's autocorrelations."},
    {.name = "BandpassFilter", .factory = factory<&BandpassFilter::create>,
     .param_names = "period bandwidth", .typical = {20, 0.3},
     .summary = "Two-pole band-pass of the close around period n, relative width w."},
    {.name = "CenterOfGravity", .factory = factory<&CenterOfGravity::create>,
     .param_names = "period", .typical = {10},
     .summary = "Centre of gravity of the last n closes, from the middle of the window."},
    {.name = "CorrelationTrendIndicator", .factory = factory<&CorrelationTrendIndicator::create>,
     .param_names = "period", .typical = {20},
     .summary = "Correlation of the last n closes with time, in [-1, 1]."},
    {.name = "CyberneticCycle", .factory = factory<&CyberneticCycle::create>,
     .param_names = "period", .typical = {20},
     .summary = "Two-pole high-pass of a four-bar smoothing of the close."},
    {.name = "Decycler", .factory = factory<&Decycler::create>, .param_names = "period",
     .typical = {60},
     .summary = "The close minus its two-pole high-pass: the trend without cycles under n."},
    {.name = "DecyclerOscillator", .factory = factory<&DecyclerOscillator::create>,
     .param_names = "fast slow", .typical = {30, 60},
     .summary = "Fast decycler minus slow decycler: the cycles between the two lengths."},
    {.name = "EhlersStochastic", .factory = factory<&EhlersStochastic::create>,
     .param_names = "period", .typical = {20},
     .summary = "The roofed close within the range of its last n values, in [-1, 1]."},
    {.name = "EmpiricalModeDecomposition",
     .factory = factory<&EmpiricalModeDecomposition::create>, .param_names = "period fraction",
     .typical = {20, 0.5},
     .summary = "Mean of the last 2n values of a narrow band-pass of the close at period n."},
    {.name = "EvenBetterSinewave", .factory = factory<&EvenBetterSinewave::create>,
     .param_names = "hp_period smoother_length", .typical = {40, 10},
     .summary = "Smoothed high-pass of the close over its root mean square, in [-1, 1]."},
    {.name = "HighpassFilter", .factory = factory<&HighpassFilter::create>,
     .param_names = "period", .typical = {48},
     .summary = "Two-pole high-pass of the close: the close without its trend."},
    {.name = "HilbertDominantCycle", .factory = factory<&HilbertDominantCycle::create>,
     .summary = "Hilbert-transform dominant cycle period of the close, in bars."},
    {.name = "HtDcPhase", .factory = factory<&HtDcPhase::create>,
     .summary = "Hilbert-transform dominant-cycle phase of the close, in degrees."},
    {.name = "HtPhasor", .factory = factory<&HtPhasor::create>, .outputs = "inphase quadrature",
     .summary = "In-phase and quadrature Hilbert components of the detrended close."},
    {.name = "HtTrendMode", .factory = factory<&HtTrendMode::create>,
     .summary = "1 while the close trends, 0 while it cycles, by the Hilbert transform."},
    {.name = "InstantaneousTrendline", .factory = factory<&InstantaneousTrendline::create>,
     .param_names = "period", .typical = {20},
     .summary = "Ehlers' instantaneous trendline: a two-pole low-lag filter of the close."},
    {.name = "Reflex", .factory = factory<&Reflex::create>, .param_names = "period",
     .typical = {20},
     .summary = "Smoothed close against the line through its window's ends, normalised."},
    {.name = "RoofingFilter", .factory = factory<&RoofingFilter::create>,
     .param_names = "lp_period hp_period", .typical = {10, 48},
     .summary = "One-pole high-pass then super smoother: the cycles between the two lengths."},
    {.name = "SineWave", .factory = factory<&SineWave::create>,
     .summary = "Sine of the Hilbert-transform dominant-cycle phase of the close."},
    {.name = "Trendflex", .factory = factory<&Trendflex::create>, .param_names = "period",
     .typical = {20},
     .summary = "Smoothed close against each of its last n values, normalised."},
    {.name = "WavePm", .factory = factory<&WavePm::create>, .param_names = "period smoothing",
     .typical = {14, 100},
     .summary = "Recent a-bar swings against their running variance, in [0, 100), smoothed."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "cycle rows: names out of order or a parameter without name or typical value");

}  // namespace

// The span views kRows, which lives for the whole program, so callers may keep it; the rows come
// in table order.
std::span<const IndicatorRow> cycle_rows() {
  return kRows;
}

}  // namespace tolvex
