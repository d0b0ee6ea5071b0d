/*
 * Gathers the risk indicators into one compile-time table and hands it out as a span. Each row
 * ties a display name to its type's static create function through factory, lists the create
 * parameters as space-separated names, gives one typical value per name and adds a one-line
 * summary. InformationRatio and TreynorRatio also declare that they read the reference series
 * beside the close. The static_assert runs the shared row check while compiling, so a row out of
 * name order, or with parameter names and typical values that disagree, stops the build instead of
 * failing at run time.
 */
#include "indicators/families.h"
#include "indicators/risk/average_drawdown.h"
#include "indicators/risk/burke_ratio.h"
#include "indicators/risk/calmar_ratio.h"
#include "indicators/risk/common_sense_ratio.h"
#include "indicators/risk/conditional_value_at_risk.h"
#include "indicators/risk/expectancy.h"
#include "indicators/risk/gain_loss_ratio.h"
#include "indicators/risk/gain_to_pain_ratio.h"
#include "indicators/risk/information_ratio.h"
#include "indicators/risk/kelly_criterion.h"
#include "indicators/risk/m2_measure.h"
#include "indicators/risk/martin_ratio.h"
#include "indicators/risk/max_drawdown.h"
#include "indicators/risk/omega_ratio.h"
#include "indicators/risk/pain_index.h"
#include "indicators/risk/profit_factor.h"
#include "indicators/risk/recovery_factor.h"
#include "indicators/risk/sharpe_ratio.h"
#include "indicators/risk/sortino_ratio.h"
#include "indicators/risk/sterling_ratio.h"
#include "indicators/risk/tail_ratio.h"
#include "indicators/risk/treynor_ratio.h"
#include "indicators/risk/ulcer_index.h"
#include "indicators/risk/upside_potential_ratio.h"
#include "indicators/risk/value_at_risk.h"
#include "indicators/risk/win_rate.h"

namespace tolvex {

namespace {

// Return members read the close as the period's return, level members as an
// equity or price level; none annualises.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AverageDrawdown", .factory = factory<&AverageDrawdown::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean depth of the drawdown episodes among the last n levels."},
    {.name = "BurkeRatio", .factory = factory<&BurkeRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean return over the root of the summed squared drawdown depths of the compounded equity."},
    {.name = "CalmarRatio", .factory = factory<&CalmarRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean return over the maximum drawdown of the compounded equity."},
    {.name = "CommonSenseRatio", .factory = factory<&CommonSenseRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Profit factor times tail ratio of the last n returns."},
    {.name = "ConditionalValueAtRisk", .factory = factory<&ConditionalValueAtRisk::create>,
     .param_names = "period confidence", .typical = {20, 0.95},
     .summary = "Mean loss of the worst (1 - c) share of the last n returns, floored at 0."},
    {.name = "Expectancy", .factory = factory<&Expectancy::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean return over the mean loss magnitude of the last n returns."},
    {.name = "GainLossRatio", .factory = factory<&GainLossRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean gain over mean loss magnitude of the last n returns."},
    {.name = "GainToPainRatio", .factory = factory<&GainToPainRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Sum of the last n returns over the sum of their loss magnitudes."},
    {.name = "InformationRatio", .factory = factory<&InformationRatio::create>, .param_names = "period",
     .reads = Input::Close | Input::Reference, .typical = {20},
     .summary = "Mean of close - reference over its sample standard deviation, last n steps."},
    {.name = "KellyCriterion", .factory = factory<&KellyCriterion::create>, .param_names = "period",
     .typical = {20}, .summary = "Kelly fraction from the win share and the gain/loss ratio of the last n returns."},
    {.name = "M2Measure", .factory = factory<&M2Measure::create>,
     .param_names = "period risk_free benchmark_stddev", .typical = {20, 0, 0.01},
     .summary = "Risk-free rate plus the Sharpe ratio scaled to a benchmark's standard deviation."},
    {.name = "MartinRatio", .factory = factory<&MartinRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean return over the Ulcer index of the compounded equity."},
    {.name = "MaxDrawdown", .factory = factory<&MaxDrawdown::create>, .param_names = "period",
     .typical = {20}, .summary = "Largest fall from a running peak within the last n levels, as a fraction."},
    {.name = "OmegaRatio", .factory = factory<&OmegaRatio::create>, .param_names = "period threshold",
     .typical = {20, 0}, .summary = "Gains above the threshold over losses below it, last n returns."},
    {.name = "PainIndex", .factory = factory<&PainIndex::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean drawdown fraction of the last n levels."},
    {.name = "ProfitFactor", .factory = factory<&ProfitFactor::create>, .param_names = "period",
     .typical = {20}, .summary = "Gross gains over gross losses of the last n returns."},
    {.name = "RecoveryFactor", .factory = factory<&RecoveryFactor::create>,
     .summary = "Total return since the first level over the largest drawdown so far."},
    {.name = "SharpeRatio", .factory = factory<&SharpeRatio::create>, .param_names = "period risk_free",
     .typical = {20, 0}, .summary = "Mean excess return over the sample standard deviation of the last n returns."},
    {.name = "SortinoRatio", .factory = factory<&SortinoRatio::create>, .param_names = "period target",
     .typical = {20, 0}, .summary = "Mean excess return over the downside deviation of the last n returns."},
    {.name = "SterlingRatio", .factory = factory<&SterlingRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "Mean return over the mean drawdown-episode depth of the compounded equity."},
    {.name = "TailRatio", .factory = factory<&TailRatio::create>, .param_names = "period",
     .typical = {20}, .summary = "95% quantile over the magnitude of the 5% quantile of the last n returns."},
    {.name = "TreynorRatio", .factory = factory<&TreynorRatio::create>, .param_names = "period risk_free",
     .reads = Input::Close | Input::Reference, .typical = {20, 0},
     .summary = "Mean excess return over the beta to the reference, last n steps."},
    {.name = "UlcerIndex", .factory = factory<&UlcerIndex::create>, .param_names = "period",
     .typical = {14}, .summary = "Root mean square percent drawdown from the rolling n-level high."},
    {.name = "UpsidePotentialRatio", .factory = factory<&UpsidePotentialRatio::create>,
     .param_names = "period mar", .typical = {20, 0},
     .summary = "Upside potential over downside deviation against a minimum acceptable return."},
    {.name = "ValueAtRisk", .factory = factory<&ValueAtRisk::create>, .param_names = "period confidence",
     .typical = {20, 0.95}, .summary = "Loss at the (1 - c) quantile of the last n returns, floored at 0."},
    {.name = "WinRate", .factory = factory<&WinRate::create>, .param_names = "period",
     .typical = {20}, .summary = "Fraction of the last n returns that are positive."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "risk rows: name order, parameter names and typical values");

}  // namespace

// Returns a read-only view of the table. The array has static storage, so the span stays valid for
// the whole program and nothing is copied per call. Rows come back in the order written, which for
// the shown names runs alphabetically from AverageDrawdown to WinRate, 26 rows in all. Most rows
// suggest a period of 20 as their typical value; UlcerIndex suggests 14.
std::span<const IndicatorRow> risk_rows() {
  // The array converts to a span over its full extent. A new row needs its header included above
  // and a place where the name-order check accepts it, with typical values kept in step with
  // param_names. For example, ConditionalValueAtRisk pairs period and confidence with 20 and 0.95,
  // and M2Measure pairs its three names with 20, 0 and 0.01. RecoveryFactor, whose create takes no
  // arguments, names no parameters and gives no typical values.
  return kRows;
}

}  // namespace tolvex
