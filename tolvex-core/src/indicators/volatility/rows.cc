/*
 * Lists the volatility indicators as a constant table of IndicatorRow entries and hands it out
 * through volatility_rows. Each row binds a name to its create function through factory, names the
 * parameters in the order create takes them, and gives typical values in that same order. Each row
 * also marks the inputs it reads and, for VolatilityCone, its output names. A static_assert checks
 * the table as the file compiles, so by its message a row that is incomplete or out of name order
 * stops the build. AverageDailyRange carries kNominalWarmup because its warmup returns n while its
 * push yields from the second day on.
 */
#include "indicators/families.h"
#include "indicators/volatility/atr.h"
#include "indicators/volatility/average_daily_range.h"
#include "indicators/volatility/bipower_variation.h"
#include "indicators/volatility/chaikin_volatility.h"
#include "indicators/volatility/ewma_volatility.h"
#include "indicators/volatility/garch11.h"
#include "indicators/volatility/garman_klass_volatility.h"
#include "indicators/volatility/high_low_range.h"
#include "indicators/volatility/historical_volatility.h"
#include "indicators/volatility/jump_indicator.h"
#include "indicators/volatility/mass_index.h"
#include "indicators/volatility/natr.h"
#include "indicators/volatility/parkinson_volatility.h"
#include "indicators/volatility/realized_volatility.h"
#include "indicators/volatility/rogers_satchell_volatility.h"
#include "indicators/volatility/rvi_volatility.h"
#include "indicators/volatility/true_range.h"
#include "indicators/volatility/volatility_cone.h"
#include "indicators/volatility/volatility_of_volatility.h"
#include "indicators/volatility/volatility_ratio.h"
#include "indicators/volatility/yang_zhang_volatility.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "Atr", .factory = factory<&Atr::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Wilder average of the true range over n bars."},
    // Values start with the second calendar day, however many days n asks for.
    {.name = "AverageDailyRange", .factory = factory<&AverageDailyRange::create>,
     .param_names = "days utc_offset", .reads = Input::Bar | Input::Timestamp, .typical = {14, 0},
     .summary = "Mean high-low range of the last n completed calendar days.",
     .flags = kNominalWarmup},
    {.name = "BipowerVariation", .factory = factory<&BipowerVariation::create>,
     .param_names = "period", .typical = {20},
     .summary = "Pi/2 times the sum of adjacent absolute log-return products over n returns."},
    {.name = "ChaikinVolatility", .factory = factory<&ChaikinVolatility::create>,
     .param_names = "ema_period roc_period", .reads = Input::Bar, .typical = {10, 10},
     .summary = "Percent change over b bars of the EMA of the bar range."},
    {.name = "EwmaVolatility", .factory = factory<&EwmaVolatility::create>,
     .param_names = "lambda", .typical = {0.94},
     .summary = "Square root of the exponentially weighted variance of log returns."},
    {.name = "Garch11", .factory = factory<&Garch11::create>, .param_names = "omega alpha beta",
     .typical = {0.000002, 0.1, 0.85},
     .summary = "GARCH(1,1) conditional volatility of log returns with fixed coefficients."},
    {.name = "GarmanKlassVolatility", .factory = factory<&GarmanKlassVolatility::create>,
     .param_names = "period bars_per_year", .reads = Input::Bar, .typical = {20, 252},
     .summary = "Annualised Garman-Klass volatility of the last n bars, in percent."},
    {.name = "HighLowRange", .factory = factory<&HighLowRange::create>, .reads = Input::Bar,
     .summary = "The bar's high-low range divided by its close."},
    {.name = "HistoricalVolatility", .factory = factory<&HistoricalVolatility::create>,
     .param_names = "period bars_per_year", .typical = {20, 252},
     .summary = "Annualised sample standard deviation of the last n log returns, in percent."},
    {.name = "JumpIndicator", .factory = factory<&JumpIndicator::create>,
     .param_names = "period threshold", .typical = {20, 3},
     .summary = "+1 or -1 for a log return beyond k standard deviations of the n before it, else 0."},
    {.name = "MassIndex", .factory = factory<&MassIndex::create>,
     .param_names = "ema_period sum_length", .reads = Input::Bar, .typical = {9, 25},
     .summary = "Sum of the last s ratios of the EMA of the bar range to its double EMA."},
    {.name = "Natr", .factory = factory<&Natr::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Average true range as a percentage of the close."},
    {.name = "ParkinsonVolatility", .factory = factory<&ParkinsonVolatility::create>,
     .param_names = "period bars_per_year", .reads = Input::Bar, .typical = {20, 252},
     .summary = "Annualised Parkinson high-low volatility of the last n bars, in percent."},
    {.name = "RealizedVolatility", .factory = factory<&RealizedVolatility::create>,
     .param_names = "period", .typical = {20},
     .summary = "Square root of the sum of the last n squared log returns."},
    {.name = "RogersSatchellVolatility", .factory = factory<&RogersSatchellVolatility::create>,
     .param_names = "period bars_per_year", .reads = Input::Bar, .typical = {20, 252},
     .summary = "Annualised Rogers-Satchell volatility of the last n bars, in percent."},
    {.name = "RviVolatility", .factory = factory<&RviVolatility::create>, .param_names = "period",
     .typical = {10},
     .summary = "Share of the close standard deviation credited to rising closes, 0 to 100."},
    {.name = "TrueRange", .factory = factory<&TrueRange::create>, .reads = Input::Bar,
     .summary = "The bar's true range."},
    {.name = "VolatilityCone", .factory = factory<&VolatilityCone::create>,
     .param_names = "window lookback", .outputs = "current min median max percentile",
     .typical = {20, 252},
     .summary = "Current return volatility against the min, median and max of its lookback."},
    {.name = "VolatilityOfVolatility", .factory = factory<&VolatilityOfVolatility::create>,
     .param_names = "window vol_window", .typical = {20, 20},
     .summary = "Sample standard deviation of the last v rolling return volatilities."},
    {.name = "VolatilityRatio", .factory = factory<&VolatilityRatio::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "True range divided by the previous EMA of the true range."},
    {.name = "YangZhangVolatility", .factory = factory<&YangZhangVolatility::create>,
     .param_names = "period bars_per_year", .reads = Input::Bar, .typical = {20, 252},
     .summary = "Annualised Yang-Zhang volatility of the last n bars, in percent."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every volatility row must be complete and the rows in name order");

}  // namespace

// Returns a view of the 21 rows in table order. The array has static storage, so the span stays
// valid for the life of the program. The typical values agree with the create checks shown here:
// the Garch11 values 0.000002, 0.1 and 0.85 pass because alpha + beta = 0.95 < 1, JumpIndicator's
// 20 and 3 meet n >= 2 and k > 0, and BipowerVariation's 20 meets its minimum of 2. HighLowRange
// has neither parameter names nor typical values because its create takes no arguments.
std::span<const IndicatorRow> volatility_rows() {
  // Callers walking the span see the rows in the table's name order, for example Atr before
  // AverageDailyRange and Garch11 before GarmanKlassVolatility, so a new row has to go in its
  // sorted place for the static_assert to pass.
  return kRows;
}

}  // namespace tolvex
