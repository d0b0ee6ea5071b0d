/*
 * Lists the DeMark indicators as one constexpr table of IndicatorRow entries, each tying a name to
 * a factory built from the type's create, with optional parameter and output names, typical
 * parameters, a one-line summary and flags. Every row reads Input::Bar. The names stand in
 * ascending byte order, so TdDWave precedes TdDeMarker because 'W' sorts before 'e'. The
 * static_assert runs first_inconsistent_row over the table at compile time, so a row it rejects
 * stops the build instead of reaching demark_rows.
 */
#include "indicators/demark/td_camouflage.h"
#include "indicators/demark/td_clop.h"
#include "indicators/demark/td_clopwin.h"
#include "indicators/demark/td_combo.h"
#include "indicators/demark/td_countdown.h"
#include "indicators/demark/td_d_wave.h"
#include "indicators/demark/td_de_marker.h"
#include "indicators/demark/td_differential.h"
#include "indicators/demark/td_lines.h"
#include "indicators/demark/td_open.h"
#include "indicators/demark/td_pressure.h"
#include "indicators/demark/td_propulsion.h"
#include "indicators/demark/td_range_projection.h"
#include "indicators/demark/td_rei.h"
#include "indicators/demark/td_risk_level.h"
#include "indicators/demark/td_sequential.h"
#include "indicators/demark/td_setup.h"
#include "indicators/demark/td_trap.h"
#include "indicators/families.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "TdCamouflage", .factory = factory<&TdCamouflage::create>, .reads = Input::Bar,
     .summary = "+1 for a lower close above its open with a lower low, -1 for the mirror, else 0."},
    {.name = "TdClop", .factory = factory<&TdClop::create>, .reads = Input::Bar,
     .summary = "+1 for an open below and a close above the previous open and close, -1 for the mirror."},
    {.name = "TdClopwin", .factory = factory<&TdClopwin::create>, .reads = Input::Bar,
     .summary = "Open and close within the previous body: +1 closing at or above the open, -1 below."},
    {.name = "TdCombo", .factory = factory<&TdCombo::create>,
     .param_names = "setup_lookback setup_length countdown_lookback countdown_length",
     .reads = Input::Bar, .typical = {4, 9, 2, 13},
     .summary = "TD Combo count after a completed setup: +buy count, -sell count, 0 before one."},
    {.name = "TdCountdown", .factory = factory<&TdCountdown::create>,
     .param_names = "setup_lookback setup_length countdown_lookback countdown_length",
     .reads = Input::Bar, .typical = {4, 9, 2, 13},
     .summary = "TD Countdown after a completed setup: +buy count, -sell count, 0 before one."},
    // Values start at the first swing, however long the ring is.
    {.name = "TdDWave", .factory = factory<&TdDWave::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {5},
     .summary = "Wave number 1..8 of alternating swing highs and lows of 2n + 1 bars.",
     .flags = kNominalWarmup},
    {.name = "TdDeMarker", .factory = factory<&TdDeMarker::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Mean rise of the highs as a share of it plus the mean fall of the lows: 0..1."},
    {.name = "TdDifferential", .factory = factory<&TdDifferential::create>, .reads = Input::Bar,
     .summary = "+1 for a second lower close with rising buying and falling selling pressure, -1 mirror."},
    // Values start once a line exists.
    {.name = "TdLines", .factory = factory<&TdLines::create>,
     .param_names = "lookback run_length", .outputs = "resistance support",
     .reads = Input::Bar, .typical = {4, 9},
     .summary = "Resistance at the high of a run of lower closes, support at the low of higher ones.",
     .flags = kNominalWarmup},
    {.name = "TdOpen", .factory = factory<&TdOpen::create>, .reads = Input::Bar,
     .summary = "+1 for an open below the previous low trading back above it, -1 for the mirror."},
    {.name = "TdPressure", .factory = factory<&TdPressure::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Range-weighted close-minus-open volume over n bars, in percent of the volume."},
    {.name = "TdPropulsion", .factory = factory<&TdPropulsion::create>, .reads = Input::Bar,
     .summary = "+1 for an open at or above the previous close closing above its high, -1 mirror."},
    {.name = "TdRangeProjection", .factory = factory<&TdRangeProjection::create>,
     .outputs = "high low", .reads = Input::Bar,
     .summary = "Projected high and low of the next bar from this bar's pivot."},
    {.name = "TdRei", .factory = factory<&TdRei::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {5},
     .summary = "Range expansion index: qualified net high and low moves over the absolute ones, -100..100."},
    // Values start once a level exists.
    {.name = "TdRiskLevel", .factory = factory<&TdRiskLevel::create>,
     .param_names = "lookback run_length", .outputs = "buy_risk sell_risk",
     .reads = Input::Bar, .typical = {4, 9},
     .summary = "Run extreme of lower (higher) closes less (plus) its bar's true range.",
     .flags = kNominalWarmup},
    {.name = "TdSequential", .factory = factory<&TdSequential::create>,
     .param_names = "setup_lookback setup_length countdown_lookback countdown_length",
     .outputs = "setup countdown direction", .reads = Input::Bar, .typical = {4, 9, 2, 13},
     .summary = "TD Setup count with the countdown it starts and that countdown's direction."},
    {.name = "TdSetup", .factory = factory<&TdSetup::create>,
     .param_names = "setup_lookback setup_length", .reads = Input::Bar, .typical = {4, 9},
     .summary = "Run of closes below (+) or above (-) the close a bars earlier, capped at s."},
    {.name = "TdTrap", .factory = factory<&TdTrap::create>, .reads = Input::Bar,
     .summary = "+1 for a close above an inside bar's high, -1 for one below its low, else 0."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "demark rows out of order or incomplete");

}  // namespace

// In each row, param_names holds as many space-separated words as typical has values, and rows
// without param_names have no typical values either. For TdCombo and TdCountdown the typical {4,
// 9, 2, 13} follows create's order: a = 4, s = 9, c = 2, m = 13. That gives a ring of max(4, 2) =
// 4 bars and a warmup of 5. TdDeMarker's typical 14 gives a warmup of n + 1 = 15.
std::span<const IndicatorRow> demark_rows() {
  // kNominalWarmup is set on TdDWave, whose warmup() of 2n + 1 (11 for n = 5) is only a floor:
  // nothing is published until the middle of a full ring is a strict swing, however many bars that
  // takes. kRows has static storage, so the span returned here stays valid for the whole run.
  return kRows;
}

}  // namespace tolvex
