/*
 * Builds a compile-time table of the momentum indicators, one row each, holding a factory wrapping
 * the type's create, parameter names in create's argument order, what it reads, typical values, a
 * summary and, for some, output names or flags. The names in param_names follow create's
 * arguments, as Tii's "mean window" matches create(m, n), and each row has as many typical values
 * as names, nine for Kst. Rows with .reads = Input::Bar take whole candles; the others leave that
 * field at its default. Only Kst names two outputs, and only Pmo carries a flag, kNominalWarmup.
 * The rows are in alphabetical name order, with Rocr before Rocr100, and the static_assert runs
 * first_inconsistent_row while compiling, so a row out of order or incomplete stops the build.
 * Designated initializers must appear in member declaration order, so a field added to a row goes
 * where the other rows place it.
 */
#include <string_view>

#include "indicators/families.h"
#include "indicators/momentum/adaptive_cci.h"
#include "indicators/momentum/adaptive_rsi.h"
#include "indicators/momentum/anchored_rsi.h"
#include "indicators/momentum/balance_of_power.h"
#include "indicators/momentum/cci.h"
#include "indicators/momentum/cfo.h"
#include "indicators/momentum/cmo.h"
#include "indicators/momentum/connors_rsi.h"
#include "indicators/momentum/coppock.h"
#include "indicators/momentum/derivative_oscillator.h"
#include "indicators/momentum/disparity_index.h"
#include "indicators/momentum/dpo.h"
#include "indicators/momentum/dynamic_momentum_index.h"
#include "indicators/momentum/fisher_rsi.h"
#include "indicators/momentum/fisher_transform.h"
#include "indicators/momentum/heikin_ashi_oscillator.h"
#include "indicators/momentum/inertia.h"
#include "indicators/momentum/intraday_momentum_index.h"
#include "indicators/momentum/inverse_fisher_transform.h"
#include "indicators/momentum/kst.h"
#include "indicators/momentum/laguerre_rsi.h"
#include "indicators/momentum/mom.h"
#include "indicators/momentum/pgo.h"
#include "indicators/momentum/pmo.h"
#include "indicators/momentum/projection_oscillator.h"
#include "indicators/momentum/qstick.h"
#include "indicators/momentum/rmi.h"
#include "indicators/momentum/roc.h"
#include "indicators/momentum/rocp.h"
#include "indicators/momentum/rocr.h"
#include "indicators/momentum/rocr100.h"
#include "indicators/momentum/rsi.h"
#include "indicators/momentum/rsx.h"
#include "indicators/momentum/rvi.h"
#include "indicators/momentum/tii.h"
#include "indicators/momentum/trix.h"
#include "indicators/momentum/tsi.h"
#include "indicators/momentum/ultimate_oscillator.h"
#include "indicators/momentum/universal_oscillator.h"
#include "indicators/momentum/volume_rsi.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AdaptiveCci", .factory = factory<&AdaptiveCci::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "CCI of the typical price around a mean that adapts to the window's efficiency."},
    {.name = "AdaptiveRsi", .factory = factory<&AdaptiveRsi::create>, .param_names = "period",
     .typical = {14},
     .summary = "RSI whose averages speed up with the efficiency of the last n moves."},
    {.name = "AnchoredRsi", .factory = factory<&AnchoredRsi::create>,
     .summary = "RSI of all gains and losses since the first close."},
    {.name = "BalanceOfPower", .factory = factory<&BalanceOfPower::create>, .reads = Input::Bar,
     .summary = "The bar's body as a share of its range."},
    {.name = "Cci", .factory = factory<&Cci::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "Typical price's distance from its n-bar mean in mean absolute deviations."},
    {.name = "Cfo", .factory = factory<&Cfo::create>, .param_names = "period",
     .typical = {14},
     .summary = "Close's distance from its n-close regression line, in percent of the close."},
    {.name = "Cmo", .factory = factory<&Cmo::create>, .param_names = "period",
     .typical = {14},
     .summary = "Chande momentum oscillator: net up moves over total moves, -100 to 100."},
    {.name = "ConnorsRsi", .factory = factory<&ConnorsRsi::create>,
     .param_names = "rsi streak rank", .typical = {3, 2, 100},
     .summary = "Mean of a close RSI, a streak RSI and the percent rank of the last return."},
    {.name = "Coppock", .factory = factory<&Coppock::create>, .param_names = "roc1 roc2 wma",
     .typical = {14, 11, 10},
     .summary = "Weighted mean of the sum of two rates of change."},
    {.name = "DerivativeOscillator", .factory = factory<&DerivativeOscillator::create>,
     .param_names = "rsi first second signal", .typical = {14, 5, 3, 9},
     .summary = "Doubly smoothed RSI minus its own simple mean."},
    {.name = "DisparityIndex", .factory = factory<&DisparityIndex::create>,
     .param_names = "period", .typical = {14},
     .summary = "Close's distance from its n-close mean, in percent of the mean."},
    {.name = "Dpo", .factory = factory<&Dpo::create>, .param_names = "period", .typical = {20},
     .summary = "Detrended price oscillator: a displaced close minus the current n-close mean."},
    {.name = "DynamicMomentumIndex", .factory = factory<&DynamicMomentumIndex::create>,
     .param_names = "period", .typical = {14},
     .summary = "RSI-style ratio over a span that shortens as volatility rises."},
    {.name = "FisherRsi", .factory = factory<&FisherRsi::create>, .param_names = "period",
     .typical = {14},
     .summary = "Fisher transform of the RSI rescaled to -1 to 1."},
    {.name = "FisherTransform", .factory = factory<&FisherTransform::create>,
     .param_names = "period", .typical = {10},
     .summary = "Fisher transform of the close's position in its n-close range."},
    {.name = "HeikinAshiOscillator", .factory = factory<&HeikinAshiOscillator::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "Exponential average of the Heikin-Ashi candle body."},
    {.name = "Inertia", .factory = factory<&Inertia::create>, .param_names = "rvi regression",
     .reads = Input::Bar, .typical = {14, 20},
     .summary = "Relative volatility index smoothed by its least-squares line."},
    {.name = "IntradayMomentumIndex", .factory = factory<&IntradayMomentumIndex::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "RSI of the bar bodies over the last n bars."},
    {.name = "InverseFisherTransform", .factory = factory<&InverseFisherTransform::create>,
     .param_names = "scale", .typical = {0.5},
     .summary = "tanh of the scaled close, -1 to 1."},
    {.name = "Kst", .factory = factory<&Kst::create>,
     .param_names = "roc1 roc2 roc3 roc4 sma1 sma2 sma3 sma4 signal", .outputs = "kst signal",
     .typical = {10, 15, 20, 30, 10, 10, 10, 15, 9},
     .summary = "Know sure thing: weighted smoothed rates of change and their signal line."},
    {.name = "LaguerreRsi", .factory = factory<&LaguerreRsi::create>, .param_names = "gamma",
     .typical = {0.5},
     .summary = "RSI of the elements of a four-stage Laguerre filter of the close."},
    {.name = "Mom", .factory = factory<&Mom::create>, .param_names = "period", .typical = {10},
     .summary = "Close minus the close n steps back."},
    {.name = "Pgo", .factory = factory<&Pgo::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Close's distance from its n-bar mean in average true ranges."},
    {.name = "Pmo", .factory = factory<&Pmo::create>, .param_names = "first second",
     .typical = {35, 20},
     .summary = "One-step percent change smoothed twice with alpha 2 / length.",
     .flags = kNominalWarmup},
    {.name = "ProjectionOscillator", .factory = factory<&ProjectionOscillator::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "Close's position between the edges of the projection envelope, 0 to 100."},
    {.name = "Qstick", .factory = factory<&Qstick::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Simple mean of the bar bodies over n bars."},
    {.name = "Rmi", .factory = factory<&Rmi::create>, .param_names = "period lag",
     .typical = {14, 5},
     .summary = "RSI of the moves over m steps instead of one."},
    {.name = "Roc", .factory = factory<&Roc::create>, .param_names = "period", .typical = {10},
     .summary = "Rate of change over n steps, in percent."},
    {.name = "Rocp", .factory = factory<&Rocp::create>, .param_names = "period", .typical = {10},
     .summary = "Rate of change over n steps, as a fraction."},
    {.name = "Rocr", .factory = factory<&Rocr::create>, .param_names = "period", .typical = {10},
     .summary = "Ratio of the close to the close n steps back."},
    {.name = "Rocr100", .factory = factory<&Rocr100::create>, .param_names = "period",
     .typical = {10},
     .summary = "Ratio of the close to the close n steps back, times 100."},
    {.name = "Rsi", .factory = factory<&Rsi::create>, .param_names = "period", .typical = {14},
     .summary = "Wilder's relative strength index of the close, 0 to 100."},
    {.name = "Rsx", .factory = factory<&Rsx::create>, .param_names = "period", .typical = {14},
     .summary = "RSI from lag-compensated smoother chains of the move and its magnitude."},
    {.name = "Rvi", .factory = factory<&Rvi::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {10},
     .summary = "Relative vigor index: weighted bar bodies over weighted bar ranges."},
    {.name = "Tii", .factory = factory<&Tii::create>, .param_names = "mean window",
     .typical = {60, 30},
     .summary = "Share of the close's recent deviations from its mean that lie above it."},
    {.name = "Trix", .factory = factory<&Trix::create>, .param_names = "period", .typical = {15},
     .summary = "Percent change of the triple exponential average of the close."},
    {.name = "Tsi", .factory = factory<&Tsi::create>, .param_names = "long short",
     .typical = {25, 13},
     .summary = "True strength index: doubly smoothed move over doubly smoothed magnitude."},
    {.name = "UltimateOscillator", .factory = factory<&UltimateOscillator::create>,
     .param_names = "short medium long", .reads = Input::Bar, .typical = {7, 14, 28},
     .summary = "Buying pressure over true range on three spans, weighted 4, 2, 1."},
    {.name = "UniversalOscillator", .factory = factory<&UniversalOscillator::create>,
     .param_names = "period", .typical = {20},
     .summary = "Super-smoothed two-step change normalised by a decaying peak."},
    {.name = "VolumeRsi", .factory = factory<&VolumeRsi::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "RSI of the bar volume."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "a momentum row is out of order or incomplete");

}  // namespace

// Because kRows sits in an unnamed namespace, this is the only way other files reach it; the array
// has static storage, so the span over its 40 rows stays valid for the whole run and is never
// reallocated.
std::span<const IndicatorRow> momentum_rows() {
  return kRows;
}

}  // namespace tolvex
