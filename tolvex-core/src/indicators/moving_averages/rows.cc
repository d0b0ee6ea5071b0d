/*
 * Lists the moving-average indicators as a compile-time table with one row per type. Each row
 * gives a name, a factory built from the type's create function, parameter names in create's
 * order, typical parameter values and a summary, plus output names and input kind where they
 * differ from the defaults. The static_assert stops the build if first_inconsistent_row reports
 * any row; by its message, rows must be complete and in name order. Adding a type therefore means
 * including its header and placing its row by name.
 */
#include "indicators/families.h"

#include <span>
#include <string_view>

#include "indicators/moving_averages/alma.h"
#include "indicators/moving_averages/dema.h"
#include "indicators/moving_averages/ehma.h"
#include "indicators/moving_averages/ema.h"
#include "indicators/moving_averages/evwma.h"
#include "indicators/moving_averages/fama.h"
#include "indicators/moving_averages/frama.h"
#include "indicators/moving_averages/generalized_dema.h"
#include "indicators/moving_averages/geometric_ma.h"
#include "indicators/moving_averages/hma.h"
#include "indicators/moving_averages/holt_winters.h"
#include "indicators/moving_averages/jma.h"
#include "indicators/moving_averages/kama.h"
#include "indicators/moving_averages/ma_envelope.h"
#include "indicators/moving_averages/mama.h"
#include "indicators/moving_averages/mc_ginley_dynamic.h"
#include "indicators/moving_averages/median_ma.h"
#include "indicators/moving_averages/sine_weighted_ma.h"
#include "indicators/moving_averages/sma.h"
#include "indicators/moving_averages/smma.h"
#include "indicators/moving_averages/super_smoother.h"
#include "indicators/moving_averages/t3.h"
#include "indicators/moving_averages/td_moving_average.h"
#include "indicators/moving_averages/tema.h"
#include "indicators/moving_averages/trima.h"
#include "indicators/moving_averages/vidya.h"
#include "indicators/moving_averages/vwma.h"
#include "indicators/moving_averages/wma.h"
#include "indicators/moving_averages/zlema.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "Alma", .factory = factory<&Alma::create>, .param_names = "period offset sigma",
     .typical = {9, 0.85, 6},
     .summary = "Gaussian-weighted mean of the last n closes, centred at offset * (n - 1)."},
    {.name = "Dema", .factory = factory<&Dema::create>, .param_names = "period",
     .typical = {14},
     .summary = "Double exponential average, twice the EMA less the EMA of the EMA."},
    {.name = "Ehma", .factory = factory<&Ehma::create>, .param_names = "period",
     .typical = {14},
     .summary = "Hull average built from exponential stages."},
    {.name = "Ema", .factory = factory<&Ema::create>, .param_names = "period",
     .typical = {14},
     .summary = "Exponential average of the close, seeded with the mean of the first n."},
    {.name = "Evwma", .factory = factory<&Evwma::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Elastic volume-weighted average over the volume of the last n bars."},
    {.name = "Fama", .factory = factory<&Fama::create>, .param_names = "fast_limit slow_limit",
     .typical = {0.5, 0.05},
     .summary = "The following line of the MESA adaptive average."},
    {.name = "Frama", .factory = factory<&Frama::create>, .param_names = "period",
     .typical = {16},
     .summary = "Exponential average whose speed follows the fractal dimension of the window."},
    {.name = "GeneralizedDema", .factory = factory<&GeneralizedDema::create>, .param_names = "period volume_factor",
     .typical = {14, 0.7},
     .summary = "Double exponential average with a volume factor weighting its two stages."},
    {.name = "GeometricMa", .factory = factory<&GeometricMa::create>, .param_names = "period",
     .typical = {14},
     .summary = "Geometric mean of the last n positive closes."},
    {.name = "Hma", .factory = factory<&Hma::create>, .param_names = "period",
     .typical = {14},
     .summary = "Hull average: a weighted mean of sqrt(n) over twice the half-length mean less the full one."},
    {.name = "HoltWinters", .factory = factory<&HoltWinters::create>, .param_names = "alpha beta",
     .typical = {0.5, 0.3},
     .summary = "Holt's linear smoothing, level plus trend."},
    {.name = "Jma", .factory = factory<&Jma::create>, .param_names = "period phase power",
     .typical = {14, 0, 2},
     .summary = "Jurik-style adaptive average with phase and power."},
    {.name = "Kama", .factory = factory<&Kama::create>, .param_names = "period fast slow",
     .typical = {10, 2, 30},
     .summary = "Kaufman adaptive average, its speed set by the efficiency ratio."},
    {.name = "MaEnvelope", .factory = factory<&MaEnvelope::create>, .param_names = "period width",
     .outputs = "upper middle lower", .typical = {20, 0.025},
     .summary = "Bands a fixed proportion above and below the simple mean."},
    {.name = "Mama", .factory = factory<&Mama::create>, .param_names = "fast_limit slow_limit",
     .outputs = "mama fama", .typical = {0.5, 0.05},
     .summary = "MESA adaptive average and its following line."},
    {.name = "McGinleyDynamic", .factory = factory<&McGinleyDynamic::create>, .param_names = "period",
     .typical = {14},
     .summary = "McGinley dynamic, an average that speeds up as price runs away from it."},
    {.name = "MedianMa", .factory = factory<&MedianMa::create>, .param_names = "period",
     .typical = {14},
     .summary = "Median of the last n closes."},
    {.name = "SineWeightedMa", .factory = factory<&SineWeightedMa::create>, .param_names = "period",
     .typical = {14},
     .summary = "Mean of the last n closes weighted by a half sine wave."},
    {.name = "Sma", .factory = factory<&Sma::create>, .param_names = "period",
     .typical = {14},
     .summary = "Simple mean of the last n closes."},
    {.name = "Smma", .factory = factory<&Smma::create>, .param_names = "period",
     .typical = {14},
     .summary = "Wilder's smoothed average."},
    {.name = "SuperSmoother", .factory = factory<&SuperSmoother::create>, .param_names = "period",
     .typical = {10},
     .summary = "Ehlers' two-pole super smoother of the close."},
    {.name = "T3", .factory = factory<&T3::create>, .param_names = "period volume_factor",
     .typical = {5, 0.7},
     .summary = "Tillson T3, six cascaded exponential stages."},
    {.name = "TdMovingAverage", .factory = factory<&TdMovingAverage::create>, .param_names = "short long",
     .outputs = "st1 st2", .reads = Input::Bar, .typical = {3, 5},
     .summary = "DeMark's short and long simple means of the bar midpoint."},
    {.name = "Tema", .factory = factory<&Tema::create>, .param_names = "period",
     .typical = {14},
     .summary = "Triple exponential average."},
    {.name = "Trima", .factory = factory<&Trima::create>, .param_names = "period",
     .typical = {14},
     .summary = "Triangular average, a simple mean of simple means."},
    {.name = "Vidya", .factory = factory<&Vidya::create>, .param_names = "smoothing momentum",
     .typical = {14, 9},
     .summary = "Exponential average whose speed scales with the absolute Chande momentum."},
    {.name = "Vwma", .factory = factory<&Vwma::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Volume-weighted mean of the last n closes."},
    {.name = "Wma", .factory = factory<&Wma::create>, .param_names = "period",
     .typical = {14},
     .summary = "Linearly weighted mean of the last n closes, newest weight n."},
    {.name = "Zlema", .factory = factory<&Zlema::create>, .param_names = "period",
     .typical = {14},
     .summary = "Zero-lag exponential average of the lag-adjusted close."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "moving-average rows must be complete and in name order");

}  // namespace

// The table has 29 rows, one for each included header. Only MaEnvelope, Mama and TdMovingAverage
// list outputs, and MaEnvelope's and Mama's match the names their push publishes, in the same
// order. Only Evwma, TdMovingAverage and Vwma set Input::Bar, as Evwma's BarDriven base and its
// use of volume require. The typical values of the types shown here pass their create checks:
// Frama's 16 is even, Kama's 2 is less than 30, Jma's power 2 lies in 1 to 4, and Mama's 0.05 and
// 0.5 satisfy 0 < slow <= fast <= 1.
std::span<const IndicatorRow> moving_averages_rows() {
  // kRows converts to a span over the whole array. The table is static, so the returned view stays
  // valid for the program's lifetime and needs no copy.
  return kRows;
}

}  // namespace tolvex
