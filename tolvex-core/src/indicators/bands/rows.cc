/*
 * Holds the bands family's registry table. Each row binds a name to a factory that wraps the
 * indicator's create, plus space-separated parameter and output names, whether it reads whole
 * bars, typical values and a one-line summary. param_names and typical follow the create arguments
 * in order; Keltner, for example, has ema_period atr_period multiplier with 20, 10, 2. The
 * static_assert runs first_inconsistent_row at compile time, so an incomplete row or one out of
 * name order stops the build, and a new indicator must go in at its alphabetical place.
 */
#include "indicators/bands/acceleration_bands.h"
#include "indicators/bands/atr_bands.h"
#include "indicators/bands/bollinger_bands.h"
#include "indicators/bands/bollinger_bandwidth.h"
#include "indicators/bands/bomar_bands.h"
#include "indicators/bands/donchian.h"
#include "indicators/bands/double_bollinger.h"
#include "indicators/bands/elder_safe_zone.h"
#include "indicators/bands/fractal_chaos_bands.h"
#include "indicators/bands/hurst_channel.h"
#include "indicators/bands/kase_dev_stop.h"
#include "indicators/bands/keltner.h"
#include "indicators/bands/lin_reg_channel.h"
#include "indicators/bands/median_channel.h"
#include "indicators/bands/percent_b.h"
#include "indicators/bands/projection_bands.h"
#include "indicators/bands/quartile_bands.h"
#include "indicators/bands/standard_error_bands.h"
#include "indicators/bands/starc_bands.h"
#include "indicators/bands/ttm_squeeze.h"
#include "indicators/bands/vwap_std_dev_bands.h"
#include "indicators/families.h"

namespace tolvex {
namespace {

// The alias Bollinger is resolved by the registry, not listed here.
// FractalChaosBands gives its first value once both an upper and a lower
// fractal have formed, and VwapStdDevBands once any volume has traded: both
// depend on the data, so their warm-up is a nominal figure.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AccelerationBands", .factory = factory<&AccelerationBands::create>,
     .param_names = "period factor", .outputs = "upper middle lower", .reads = Input::Bar,
     .typical = {20, 4},
     .summary = "Averages of the high and low widened by f relative ranges, around the close's."},
    {.name = "AtrBands", .factory = factory<&AtrBands::create>, .param_names = "period multiplier",
     .outputs = "upper middle lower", .reads = Input::Bar, .typical = {14, 2},
     .summary = "The close with bands at m times Wilder's average true range."},
    {.name = "BollingerBands", .factory = factory<&BollingerBands::create>,
     .param_names = "period k", .outputs = "upper middle lower stddev", .typical = {20, 2},
     .summary = "Mean of the last n closes with bands at k population standard deviations."},
    {.name = "BollingerBandwidth", .factory = factory<&BollingerBandwidth::create>,
     .param_names = "period k", .typical = {20, 2},
     .summary = "Spread of the Bollinger bands as a fraction of their middle."},
    {.name = "BomarBands", .factory = factory<&BomarBands::create>,
     .param_names = "period coverage", .outputs = "upper middle lower", .typical = {20, 0.85},
     .summary = "Mean of the last n closes with bands holding a fraction q of their deviations."},
    {.name = "Donchian", .factory = factory<&Donchian::create>, .param_names = "period",
     .outputs = "upper middle lower", .reads = Input::Bar, .typical = {20},
     .summary = "Highest high and lowest low of the last n bars and their midpoint."},
    {.name = "DoubleBollinger", .factory = factory<&DoubleBollinger::create>,
     .param_names = "period k_inner k_outer",
     .outputs = "upper_outer upper_inner middle lower_inner lower_outer", .typical = {20, 1, 2},
     .summary = "Inner and outer Bollinger bands around the same mean of the last n closes."},
    {.name = "ElderSafeZone", .factory = factory<&ElderSafeZone::create>,
     .param_names = "period multiplier", .outputs = "value direction", .reads = Input::Bar,
     .typical = {10, 2.5},
     .summary = "Stop m average penetrations of the last n bars beyond the bar; flips on a cross."},
    {.name = "FractalChaosBands", .factory = factory<&FractalChaosBands::create>,
     .param_names = "half_width", .outputs = "upper lower", .reads = Input::Bar, .typical = {2},
     .summary = "Latest high and low beyond those of the n bars on either side.",
     .flags = kNominalWarmup},
    {.name = "HurstChannel", .factory = factory<&HurstChannel::create>,
     .param_names = "period multiplier", .outputs = "upper middle lower", .reads = Input::Bar,
     .typical = {20, 1},
     .summary = "Mean of the last n closes with a half-width of m times their high-low range."},
    {.name = "KaseDevStop", .factory = factory<&KaseDevStop::create>,
     .param_names = "period multiplier", .outputs = "value direction", .reads = Input::Bar,
     .typical = {20, 2},
     .summary = "Stop the mean plus m deviations of the two-bar range from the trade's extreme."},
    {.name = "Keltner", .factory = factory<&Keltner::create>,
     .param_names = "ema_period atr_period multiplier", .outputs = "upper middle lower",
     .reads = Input::Bar, .typical = {20, 10, 2},
     .summary = "Exponential average of the close with bands at m average true ranges."},
    {.name = "LinRegChannel", .factory = factory<&LinRegChannel::create>,
     .param_names = "period multiplier", .outputs = "upper middle lower", .typical = {20, 2},
     .summary = "Least-squares line of the last n closes with bands at m residual deviations."},
    {.name = "MedianChannel", .factory = factory<&MedianChannel::create>,
     .param_names = "period multiplier", .outputs = "upper middle lower", .typical = {20, 2},
     .summary = "Median of the last n closes with bands at m median absolute deviations."},
    {.name = "PercentB", .factory = factory<&PercentB::create>, .param_names = "period k",
     .typical = {20, 2},
     .summary = "Where the close sits between the Bollinger bands: 0 lower, 1 upper."},
    {.name = "ProjectionBands", .factory = factory<&ProjectionBands::create>,
     .param_names = "period", .outputs = "upper middle lower", .reads = Input::Bar, .typical = {14},
     .summary = "Edges of the projection envelope of the last n bars and their midpoint."},
    {.name = "QuartileBands", .factory = factory<&QuartileBands::create>, .param_names = "period",
     .outputs = "upper middle lower", .typical = {20},
     .summary = "Interpolated 75th, 50th and 25th percentiles of the last n closes."},
    {.name = "StandardErrorBands", .factory = factory<&StandardErrorBands::create>,
     .param_names = "period multiplier", .outputs = "upper middle lower", .typical = {21, 2},
     .summary = "Least-squares line of the last n closes with bands at m standard errors."},
    {.name = "StarcBands", .factory = factory<&StarcBands::create>,
     .param_names = "sma_period atr_period multiplier", .outputs = "upper middle lower",
     .reads = Input::Bar, .typical = {6, 15, 2},
     .summary = "Simple average of the close with bands at m average true ranges."},
    {.name = "TtmSqueeze", .factory = factory<&TtmSqueeze::create>,
     .param_names = "period k_bb k_kc", .outputs = "squeeze momentum", .reads = Input::Bar,
     .typical = {20, 2, 1.5},
     .summary = "Bollinger bands inside the Keltner channel, and the close's regression momentum."},
    {.name = "VwapStdDevBands", .factory = factory<&VwapStdDevBands::create>, .param_names = "k",
     .outputs = "upper middle lower stddev", .reads = Input::Bar, .typical = {2},
     .summary = "Volume-weighted average price since the start with bands at k deviations.",
     .flags = kNominalWarmup},
};
// clang-format on
static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every band row must be complete and the rows in name order");

}  // namespace

// Returns a view over the file-local constant array. kRows has static storage, so the span stays
// valid for the whole run and shows the rows in the name order the static_assert enforces. The
// length comes from the array itself, so adding a row needs no change here.
std::span<const IndicatorRow> bands_rows() {
  return kRows;
}

}  // namespace tolvex
