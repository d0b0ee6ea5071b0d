/*
 * Registers the profile family as one constant table row per indicator. Each row gives the
 * indicator's name, its factory built from the type's create, the names of create's parameters in
 * order, the space-separated names of its outputs, the inputs it reads, typical parameter values
 * and a one-line summary. Output names match the keys the multi-output types publish, as in
 * MurreyMathLines from mm8_8 down to mm0_8 or SessionHighLow's high and low. Types that cut bars
 * into local days, such as OvernightGap, also read the timestamp. kNominalWarmup marks rows whose
 * values start later than warmup() reports, and kStepsOnFlat marks NakedPoc, whose value steps on
 * flat input.
 */
#include "indicators/families.h"
#include "indicators/profiles/andrews_pitchfork.h"
#include "indicators/profiles/camarilla.h"
#include "indicators/profiles/central_pivot_range.h"
#include "indicators/profiles/classic_pivots.h"
#include "indicators/profiles/composite_profile.h"
#include "indicators/profiles/demark_pivots.h"
#include "indicators/profiles/fibonacci_pivots.h"
#include "indicators/profiles/high_low_volume_nodes.h"
#include "indicators/profiles/initial_balance.h"
#include "indicators/profiles/murrey_math_lines.h"
#include "indicators/profiles/naked_poc.h"
#include "indicators/profiles/new_price_lines.h"
#include "indicators/profiles/opening_range.h"
#include "indicators/profiles/overnight_gap.h"
#include "indicators/profiles/overnight_intraday_return.h"
#include "indicators/profiles/pivot_reversal.h"
#include "indicators/profiles/profile_shape.h"
#include "indicators/profiles/session_high_low.h"
#include "indicators/profiles/session_range.h"
#include "indicators/profiles/single_prints.h"
#include "indicators/profiles/tpo_profile.h"
#include "indicators/profiles/turn_of_month.h"
#include "indicators/profiles/value_area.h"
#include "indicators/profiles/volume_profile.h"
#include "indicators/profiles/volume_weighted_sr.h"
#include "indicators/profiles/woodie_pivots.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    // Values start once three alternating swing points are known.
    {.name = "AndrewsPitchfork", .factory = factory<&AndrewsPitchfork::create>,
     .param_names = "swing_bars", .outputs = "median upper lower", .reads = Input::Bar,
     .typical = {5},
     .summary = "Andrews pitchfork through the last three alternating swing points, at this bar.",
     .flags = kNominalWarmup},
    {.name = "Camarilla", .factory = factory<&Camarilla::create>,
     .outputs = "pp r1 r2 r3 r4 s1 s2 s3 s4", .reads = Input::Bar,
     .summary = "Camarilla levels around the close at fractions of 1.1 times the bar's range."},
    {.name = "CentralPivotRange", .factory = factory<&CentralPivotRange::create>,
     .outputs = "pivot tc bc", .reads = Input::Bar,
     .summary = "The bar's pivot and its top and bottom central levels."},
    {.name = "ClassicPivots", .factory = factory<&ClassicPivots::create>,
     .outputs = "pp r1 r2 r3 s1 s2 s3", .reads = Input::Bar,
     .summary = "Classic floor-trader pivot of the bar with three resistances and supports."},
    {.name = "CompositeProfile", .factory = factory<&CompositeProfile::create>,
     .param_names = "bars bins value_area_pct", .outputs = "poc vah val", .reads = Input::Bar,
     .typical = {20, 24, 0.7},
     .summary = "Point of control and value-area bin centres of the volume profile of n bars."},
    {.name = "DemarkPivots", .factory = factory<&DemarkPivots::create>,
     .outputs = "pp r1 s1", .reads = Input::Bar,
     .summary = "DeMark pivot of the bar, weighted by its direction, with one resistance and support."},
    {.name = "FibonacciPivots", .factory = factory<&FibonacciPivots::create>,
     .outputs = "pp r1 r2 r3 s1 s2 s3", .reads = Input::Bar,
     .summary = "The bar's pivot with levels at 0.382, 0.618 and 1 times its range on each side."},
    {.name = "HighLowVolumeNodes", .factory = factory<&HighLowVolumeNodes::create>,
     .param_names = "bars bins", .outputs = "hvn lvn", .reads = Input::Bar, .typical = {20, 24},
     .summary = "Centres of the heaviest and lightest non-empty bins of the volume profile of n bars."},
    {.name = "InitialBalance", .factory = factory<&InitialBalance::create>,
     .param_names = "bars", .outputs = "high low", .reads = Input::Bar, .typical = {12},
     .summary = "High and low of the first n bars seen, frozen after them."},
    {.name = "MurreyMathLines", .factory = factory<&MurreyMathLines::create>,
     .param_names = "period", .outputs = "mm8_8 mm7_8 mm6_8 mm5_8 mm4_8 mm3_8 mm2_8 mm1_8 mm0_8",
     .reads = Input::Bar, .typical = {64},
     .summary = "The range of the last n bars cut into eighths, from the top down."},
    // A flat run stores its own price at every block and the next bar takes
    // it away, so the value steps between that price and older levels.
    {.name = "NakedPoc", .factory = factory<&NakedPoc::create>, .param_names = "block_bars bins",
     .reads = Input::Bar, .typical = {20, 24},
     .summary = "Untouched point of control of a past block of n bars nearest to the close.",
     .flags = kStepsOnFlat},
    {.name = "NewPriceLines", .factory = factory<&NewPriceLines::create>, .param_names = "count",
     .reads = Input::Bar, .typical = {3},
     .summary = "-1 after n or more rising closes in a row, +1 after n or more falling, else 0."},
    {.name = "OpeningRange", .factory = factory<&OpeningRange::create>, .param_names = "bars",
     .outputs = "high low breakout_distance", .reads = Input::Bar, .typical = {6},
     .summary = "High and low of the first n bars seen and the close's distance from their midpoint."},
    // Values start with the second local day.
    {.name = "OvernightGap", .factory = factory<&OvernightGap::create>,
     .param_names = "utc_offset", .reads = Input::Bar | Input::Timestamp, .typical = {0},
     .summary = "Opening gap of the current local day against the previous close, as a ratio.",
     .flags = kNominalWarmup},
    // Values start with the second local day.
    {.name = "OvernightIntradayReturn", .factory = factory<&OvernightIntradayReturn::create>,
     .param_names = "utc_offset", .outputs = "overnight intraday",
     .reads = Input::Bar | Input::Timestamp, .typical = {0},
     .summary = "Return from the previous close to the day's open, and from that open to the close.",
     .flags = kNominalWarmup},
    {.name = "PivotReversal", .factory = factory<&PivotReversal::create>,
     .param_names = "left right", .reads = Input::Bar, .typical = {4, 2},
     .summary = "-1 when the close breaks below the last pivot low, +1 above the last pivot high."},
    {.name = "ProfileShape", .factory = factory<&ProfileShape::create>, .param_names = "bars bins",
     .reads = Input::Bar, .typical = {20, 24},
     .summary = "-1, 0 or +1 as the volume profile's point of control sits low, central or high."},
    {.name = "SessionHighLow", .factory = factory<&SessionHighLow::create>,
     .param_names = "utc_offset", .outputs = "high low", .reads = Input::Bar | Input::Timestamp,
     .typical = {0}, .summary = "High and low of the current local day so far."},
    {.name = "SessionRange", .factory = factory<&SessionRange::create>,
     .param_names = "utc_offset", .outputs = "asia eu us", .reads = Input::Bar | Input::Timestamp,
     .typical = {0},
     .summary = "High-low ranges of the three eight-hour sessions of the current local day."},
    {.name = "SinglePrints", .factory = factory<&SinglePrints::create>, .param_names = "bars bins",
     .reads = Input::Bar, .typical = {20, 24},
     .summary = "Number of bins of the time-price-opportunity profile of n bars reached once."},
    {.name = "TpoProfile", .factory = factory<&TpoProfile::create>, .param_names = "bars bins",
     .outputs = "price_low price_high", .reads = Input::Bar, .typical = {20, 24},
     .summary = "Price range of the time-price-opportunity profile of the last n bars."},
    // Values start once a turn-of-month day's return is known.
    {.name = "TurnOfMonth", .factory = factory<&TurnOfMonth::create>,
     .param_names = "first_days last_days utc_offset", .reads = Input::Bar | Input::Timestamp,
     .typical = {3, 1, 0},
     .summary = "Mean daily return over the first a and last b days of each month.",
     .flags = kNominalWarmup},
    {.name = "ValueArea", .factory = factory<&ValueArea::create>,
     .param_names = "bars bins value_area_pct", .outputs = "poc vah val", .reads = Input::Bar,
     .typical = {20, 24, 0.7},
     .summary = "Point of control and value-area edges of the volume profile of the last n bars."},
    {.name = "VolumeProfile", .factory = factory<&VolumeProfile::create>,
     .param_names = "bars bins", .outputs = "price_low price_high", .reads = Input::Bar,
     .typical = {20, 24}, .summary = "Price range of the volume profile of the last n bars."},
    {.name = "VolumeWeightedSr", .factory = factory<&VolumeWeightedSr::create>,
     .param_names = "period", .outputs = "support resistance", .reads = Input::Bar,
     .typical = {20},
     .summary = "Volume-weighted means of the lows and of the highs of the last n bars."},
    {.name = "WoodiePivots", .factory = factory<&WoodiePivots::create>,
     .outputs = "pp r1 r2 s1 s2", .reads = Input::Bar,
     .summary = "Woodie pivot of the bar, weighted to the close, with two resistances and supports."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every profiles row must be complete and the rows in name order");

}  // namespace

// Returns a view of the whole table. The array has static storage, so the span stays valid for the
// life of the program and no call allocates. Entries come in name order, as the static_assert
// above enforces. To add an indicator to this family, include its header and place a complete row
// at its name's position; an incomplete or misplaced row fails the build at that assert.
std::span<const IndicatorRow> profiles_rows() {
  return kRows;
}

}  // namespace tolvex
