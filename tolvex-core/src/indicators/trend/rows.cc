/*
 * Builds the registry table of trend indicators: each IndicatorRow binds a name to
 * factory<&X::create>, names the create parameters in order, lists the named outputs of indicators
 * that publish several lines, marks those that read whole bars, and gives typical parameter values
 * and a one-line summary. ModifiedMaStop, PercentageTrailingStop, PolarizedFractalEfficiency and
 * RenkoTrailingStop take closes and omit .reads. The static_assert runs first_inconsistent_row
 * over the table at compile time, so an incomplete row or one out of name order stops the build.
 * trend_rows hands the finished table out as a read-only span.
 */
#include "indicators/families.h"
#include "indicators/trend/adx.h"
#include "indicators/trend/adxr.h"
#include "indicators/trend/alligator.h"
#include "indicators/trend/aroon.h"
#include "indicators/trend/aroon_oscillator.h"
#include "indicators/trend/atr_ratchet.h"
#include "indicators/trend/atr_trailing_stop.h"
#include "indicators/trend/chande_kroll_stop.h"
#include "indicators/trend/chandelier_exit.h"
#include "indicators/trend/choppiness_index.h"
#include "indicators/trend/donchian_stop.h"
#include "indicators/trend/dx.h"
#include "indicators/trend/gator_oscillator.h"
#include "indicators/trend/hi_lo_activator.h"
#include "indicators/trend/minus_di.h"
#include "indicators/trend/minus_dm.h"
#include "indicators/trend/modified_ma_stop.h"
#include "indicators/trend/nrtr.h"
#include "indicators/trend/percentage_trailing_stop.h"
#include "indicators/trend/plus_di.h"
#include "indicators/trend/plus_dm.h"
#include "indicators/trend/polarized_fractal_efficiency.h"
#include "indicators/trend/psar.h"
#include "indicators/trend/renko_trailing_stop.h"
#include "indicators/trend/rwi.h"
#include "indicators/trend/sar_ext.h"
#include "indicators/trend/step_trailing_stop.h"
#include "indicators/trend/super_trend.h"
#include "indicators/trend/three_line_break.h"
#include "indicators/trend/time_based_stop.h"
#include "indicators/trend/trend_strength_index.h"
#include "indicators/trend/ttm_trend.h"
#include "indicators/trend/vertical_horizontal_filter.h"
#include "indicators/trend/volty_stop.h"
#include "indicators/trend/vortex.h"
#include "indicators/trend/yoyo_exit.h"
#include "indicators/trend/zig_zag.h"

namespace tolvex {
namespace {

// ZigZag gives a value only on the bar that confirms a swing, which depends
// on the data: its warm-up is the earliest such bar.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "Adx", .factory = factory<&Adx::create>, .param_names = "period",
     .outputs = "plus_di minus_di adx", .reads = Input::Bar, .typical = {14},
     .summary = "Wilder's average directional index with +DI and -DI; +DI is the primary value."},
    {.name = "Adxr", .factory = factory<&Adxr::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Midpoint of the newest ADX and the ADX n - 1 bars before it."},
    {.name = "Alligator", .factory = factory<&Alligator::create>,
     .param_names = "jaw_period teeth_period lips_period", .outputs = "jaw teeth lips",
     .reads = Input::Bar, .typical = {13, 8, 5},
     .summary = "Williams' three smoothed averages of the bar midpoint, without forward shift."},
    {.name = "Aroon", .factory = factory<&Aroon::create>, .param_names = "period",
     .outputs = "up down", .reads = Input::Bar, .typical = {25},
     .summary = "How recently the last n + 1 bars made their highest high and lowest low, in percent."},
    {.name = "AroonOscillator", .factory = factory<&AroonOscillator::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {25},
     .summary = "Aroon up minus Aroon down."},
    {.name = "AtrRatchet", .factory = factory<&AtrRatchet::create>,
     .param_names = "period initial_multiplier step_multiplier", .outputs = "value direction",
     .reads = Input::Bar, .typical = {14, 3, 0.05},
     .summary = "Stop k0 ATRs from the close at entry, moved k ATRs towards price every bar."},
    {.name = "AtrTrailingStop", .factory = factory<&AtrTrailingStop::create>,
     .param_names = "period multiplier", .reads = Input::Bar, .typical = {14, 3},
     .summary = "Stop m ATRs from the close that trails the trade and flips when crossed."},
    {.name = "ChandeKrollStop", .factory = factory<&ChandeKrollStop::create>,
     .param_names = "atr_period multiplier stop_period", .outputs = "stop_long stop_short",
     .reads = Input::Bar, .typical = {10, 1, 9},
     .summary = "Extremes of the last q stops set x ATRs inside the p-bar high and low."},
    {.name = "ChandelierExit", .factory = factory<&ChandelierExit::create>,
     .param_names = "period multiplier", .outputs = "long_stop short_stop", .reads = Input::Bar,
     .typical = {22, 3},
     .summary = "m ATRs below the n-bar highest high and above the n-bar lowest low."},
    {.name = "ChoppinessIndex", .factory = factory<&ChoppinessIndex::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "Sum of n true ranges against the n-bar range on a log scale: 100 is all chop."},
    {.name = "DonchianStop", .factory = factory<&DonchianStop::create>, .param_names = "period",
     .outputs = "stop_long stop_short", .reads = Input::Bar, .typical = {20},
     .summary = "Lowest low and highest high of the last n bars as long and short stops."},
    {.name = "Dx", .factory = factory<&Dx::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Directional movement index: |+DI - -DI| over +DI + -DI, in percent."},
    {.name = "GatorOscillator", .factory = factory<&GatorOscillator::create>,
     .param_names = "jaw_period teeth_period lips_period", .outputs = "upper lower",
     .reads = Input::Bar, .typical = {13, 8, 5},
     .summary = "Alligator jaw-teeth spread above zero and teeth-lips spread below."},
    {.name = "HiLoActivator", .factory = factory<&HiLoActivator::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {3},
     .summary = "Previous n-bar average low while long, average high while short; flips on a break."},
    {.name = "MinusDi", .factory = factory<&MinusDi::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Negative directional indicator: Wilder sums of -DM over the true range, in percent."},
    {.name = "MinusDm", .factory = factory<&MinusDm::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Wilder sum of the negative directional movement."},
    {.name = "ModifiedMaStop", .factory = factory<&ModifiedMaStop::create>,
     .param_names = "period", .outputs = "value direction", .typical = {14},
     .summary = "Smoothed average of the close as a stop that moves only with the trade."},
    {.name = "Nrtr", .factory = factory<&Nrtr::create>, .param_names = "percentage",
     .outputs = "value direction", .reads = Input::Bar, .typical = {2},
     .summary = "Stop p percent behind the trade's best close; reverses when the close crosses it."},
    {.name = "PercentageTrailingStop", .factory = factory<&PercentageTrailingStop::create>,
     .param_names = "percentage", .typical = {5},
     .summary = "Stop p percent of the close behind it, trailing the trade and flipping when crossed."},
    {.name = "PlusDi", .factory = factory<&PlusDi::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Positive directional indicator: Wilder sums of +DM over the true range, in percent."},
    {.name = "PlusDm", .factory = factory<&PlusDm::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Wilder sum of the positive directional movement."},
    {.name = "PolarizedFractalEfficiency", .factory = factory<&PolarizedFractalEfficiency::create>,
     .param_names = "period smoothing", .typical = {10, 5},
     .summary = "Signed straight-line distance over path length of the last n closes, EMA-smoothed."},
    {.name = "Psar", .factory = factory<&Psar::create>, .param_names = "af_start af_step af_max",
     .reads = Input::Bar, .typical = {0.02, 0.02, 0.2},
     .summary = "Wilder's parabolic stop and reverse."},
    {.name = "RenkoTrailingStop", .factory = factory<&RenkoTrailingStop::create>,
     .param_names = "box_size", .typical = {1},
     .summary = "Stop moved in whole boxes behind the close, restarted at the close on a reversal."},
    {.name = "Rwi", .factory = factory<&Rwi::create>, .param_names = "period",
     .outputs = "high low", .reads = Input::Bar, .typical = {14},
     .summary = "Random walk index: the bar's reach beyond each of the last n bars in sqrt-time ATRs."},
    {.name = "SarExt", .factory = factory<&SarExt::create>,
     .param_names = "start offset long_init long_step long_max short_init short_step short_max",
     .reads = Input::Bar, .typical = {0, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2},
     .summary = "Parabolic SAR with separate long and short accelerations; negative while short."},
    {.name = "StepTrailingStop", .factory = factory<&StepTrailingStop::create>,
     .param_names = "step", .typical = {1},
     .summary = "Stop on a grid of step k at least one step behind the close, trailing the trade."},
    {.name = "SuperTrend", .factory = factory<&SuperTrend::create>,
     .param_names = "period multiplier", .outputs = "value direction", .reads = Input::Bar,
     .typical = {10, 3},
     .summary = "Tightening bands m ATRs around the midpoint; the band under or over the trend."},
    {.name = "ThreeLineBreak", .factory = factory<&ThreeLineBreak::create>,
     .param_names = "lines", .reads = Input::Bar, .typical = {3},
     .summary = "Direction of the last line-break line: +1 up, -1 down."},
    {.name = "TimeBasedStop", .factory = factory<&TimeBasedStop::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {10},
     .summary = "Share of an n-bar holding period that has passed, capped at 1."},
    {.name = "TrendStrengthIndex", .factory = factory<&TrendStrengthIndex::create>,
     .param_names = "period", .typical = {20},
     .summary = "R-squared of the last n closes against time, signed by the slope."},
    {.name = "TtmTrend", .factory = factory<&TtmTrend::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {6},
     .summary = "Simple mean of the midpoints of the last n bars."},
    {.name = "VerticalHorizontalFilter", .factory = factory<&VerticalHorizontalFilter::create>,
     .param_names = "period", .typical = {28},
     .summary = "Range of the last n closes over the sum of their absolute changes."},
    {.name = "VoltyStop", .factory = factory<&VoltyStop::create>,
     .param_names = "period multiplier", .reads = Input::Bar, .typical = {14, 3},
     .summary = "Stop m ATRs behind the trade's best close; reverses when the close crosses it."},
    {.name = "Vortex", .factory = factory<&Vortex::create>, .param_names = "period",
     .outputs = "plus minus", .reads = Input::Bar, .typical = {14},
     .summary = "Sums of the n-bar positive and negative vortex movements over the true range."},
    {.name = "YoyoExit", .factory = factory<&YoyoExit::create>,
     .param_names = "period multiplier", .reads = Input::Bar, .typical = {14, 2},
     .summary = "Rising stop m ATRs under the close; after a break it waits for an m-ATR recovery."},
    {.name = "ZigZag", .factory = factory<&ZigZag::create>, .param_names = "threshold",
     .outputs = "swing direction", .reads = Input::Bar, .typical = {0.05},
     .summary = "Swing high or low price on the bar that confirms it by a reversal of theta.",
     .flags = kNominalWarmup},
};
// clang-format on
static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every trend row must be complete and the rows in name order");

}  // namespace

// Returns the whole table in name order. kRows has static storage in this file's unnamed
// namespace, so the span stays valid for the life of the program and views the array in place.
// Each row's .typical values follow its create arguments in order: ChandeKrollStop's {10, 1, 9} is
// p = 10, x = 1, q = 9, so with those values its first output comes on bar 10 + 9 - 1 = 18.
std::span<const IndicatorRow> trend_rows() {
  // The array converts to a span whose size comes from the array itself, so adding a row needs no
  // change here; the new row only has to be complete and sit in name order for the static_assert
  // above to pass.
  return kRows;
}

}  // namespace tolvex
