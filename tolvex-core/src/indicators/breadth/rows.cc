/*
 * Registers the breadth indicators as one constant table of rows. Each row names a type, its
 * factory built from that type's create, and a one-line summary. Only BreadthThrust and
 * HighLowIndex take a parameter, a period with a typical value of 10. Every row reads
 * Input::CrossSection, matching the SectionDriven base these types share, which looks only at the
 * step's snapshot. The rows are listed in alphabetical order of name. The static_assert on
 * first_inconsistent_row fails the build on any row it reports as out of order or incomplete, so a
 * new breadth indicator needs a complete row that keeps that order.
 */
#include "indicators/breadth/absolute_breadth_index.h"
#include "indicators/breadth/advance_decline.h"
#include "indicators/breadth/advance_decline_ratio.h"
#include "indicators/breadth/breadth_thrust.h"
#include "indicators/breadth/bullish_percent_index.h"
#include "indicators/breadth/high_low_index.h"
#include "indicators/breadth/mcclellan_oscillator.h"
#include "indicators/breadth/mcclellan_summation_index.h"
#include "indicators/breadth/new_highs_new_lows.h"
#include "indicators/breadth/percent_above_ma.h"
#include "indicators/breadth/tick_index.h"
#include "indicators/breadth/trin.h"
#include "indicators/families.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AbsoluteBreadthIndex", .factory = factory<&AbsoluteBreadthIndex::create>,
     .reads = Input::CrossSection,
     .summary = "Absolute difference of the market's advancers and decliners."},
    {.name = "AdvanceDecline", .factory = factory<&AdvanceDecline::create>,
     .reads = Input::CrossSection,
     .summary = "Advance/decline line: running total of advancers minus decliners."},
    {.name = "AdvanceDeclineRatio", .factory = factory<&AdvanceDeclineRatio::create>,
     .reads = Input::CrossSection,
     .summary = "The market's advancers over its decliners (at least 1)."},
    {.name = "BreadthThrust", .factory = factory<&BreadthThrust::create>,
     .param_names = "period", .reads = Input::CrossSection, .typical = {10},
     .summary = "n-step EMA of the advancers' share of advancers plus decliners."},
    {.name = "BullishPercentIndex", .factory = factory<&BullishPercentIndex::create>,
     .reads = Input::CrossSection,
     .summary = "Percentage of the market on a point-and-figure buy signal."},
    {.name = "HighLowIndex", .factory = factory<&HighLowIndex::create>,
     .param_names = "period", .reads = Input::CrossSection, .typical = {10},
     .summary = "n-step mean of new highs as a percentage of new highs plus new lows."},
    {.name = "McClellanOscillator", .factory = factory<&McClellanOscillator::create>,
     .reads = Input::CrossSection,
     .summary = "Fast (10%) minus slow (5%) EMA of the ratio-adjusted net advances."},
    {.name = "McClellanSummationIndex", .factory = factory<&McClellanSummationIndex::create>,
     .reads = Input::CrossSection,
     .summary = "Running total of the McClellan oscillator."},
    {.name = "NewHighsNewLows", .factory = factory<&NewHighsNewLows::create>,
     .reads = Input::CrossSection,
     .summary = "The market's new highs minus its new lows."},
    {.name = "PercentAboveMa", .factory = factory<&PercentAboveMa::create>,
     .reads = Input::CrossSection,
     .summary = "Percentage of the market closing above its moving average."},
    {.name = "TickIndex", .factory = factory<&TickIndex::create>,
     .reads = Input::CrossSection,
     .summary = "The market's advancers minus its decliners."},
    {.name = "Trin", .factory = factory<&Trin::create>, .reads = Input::CrossSection,
     .summary = "Arms index: advance/decline ratio over advancing/declining volume ratio."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "a breadth row is out of order or incomplete");

}  // namespace

// Returns a view of the table. kRows has static storage, so the span stays valid for the whole
// run.
std::span<const IndicatorRow> breadth_rows() {
  return kRows;
}

}  // namespace tolvex
