/*
 * Builds the fixed registry table of the pattern indicators and hands it out as a span. Each row
 * ties a name to the factory that calls its type's `create`, the input it reads (whole bars for
 * every row here), a one-line summary of its output sign, and optional parameter names with
 * typical values. Only DumplingTop and FryPanBottom take a parameter, "period", typically 20.
 * TowerTopBottom and those two are the rows without kNominalWarmup: TowerTopBottom always answers
 * on its third bar. The static_assert checks the table at compile time, so a new row must be
 * complete and inserted in name order or the build stops.
 */
#include "indicators/families.h"
#include "indicators/patterns/abcd.h"
#include "indicators/patterns/bat.h"
#include "indicators/patterns/butterfly.h"
#include "indicators/patterns/crab.h"
#include "indicators/patterns/cup_and_handle.h"
#include "indicators/patterns/cypher.h"
#include "indicators/patterns/double_top_bottom.h"
#include "indicators/patterns/dumpling_top.h"
#include "indicators/patterns/flag_pennant.h"
#include "indicators/patterns/fry_pan_bottom.h"
#include "indicators/patterns/gartley.h"
#include "indicators/patterns/head_and_shoulders.h"
#include "indicators/patterns/rectangle_range.h"
#include "indicators/patterns/shark.h"
#include "indicators/patterns/three_drives.h"
#include "indicators/patterns/tower_top_bottom.h"
#include "indicators/patterns/triangle.h"
#include "indicators/patterns/triple_top_bottom.h"
#include "indicators/patterns/wedge.h"

namespace tolvex {
namespace {

// The swing-point patterns answer only once enough 5 % reversals have
// confirmed their pivots, which depends on the price path: their warm-up
// (pivots + 1) is nominal.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "Abcd", .factory = factory<&Abcd::create>, .reads = Input::Bar,
     .summary = "ABCD measured move over four swing points: +1 completed at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "Bat", .factory = factory<&Bat::create>, .reads = Input::Bar,
     .summary = "Bat harmonic pattern over five swing points: +1 completed at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "Butterfly", .factory = factory<&Butterfly::create>, .reads = Input::Bar,
     .summary = "Butterfly harmonic pattern over five swing points: +1 at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "Crab", .factory = factory<&Crab::create>, .reads = Input::Bar,
     .summary = "Crab harmonic pattern over five swing points: +1 at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "CupAndHandle", .factory = factory<&CupAndHandle::create>, .reads = Input::Bar,
     .summary = "Cup with level rims and a handle inside it over four swing points: +1, or -1 inverted.",
     .flags = kNominalWarmup},
    {.name = "Cypher", .factory = factory<&Cypher::create>, .reads = Input::Bar,
     .summary = "Cypher harmonic pattern over five swing points: +1 at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "DoubleTopBottom", .factory = factory<&DoubleTopBottom::create>,
     .reads = Input::Bar,
     .summary = "Two swing highs (-1) or lows (+1) within 3 % of each other around one swing.",
     .flags = kNominalWarmup},
    {.name = "DumplingTop", .factory = factory<&DumplingTop::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "-1 when the n-close high sits mid-window and the newest close is below it and the first."},
    {.name = "FlagPennant", .factory = factory<&FlagPennant::create>, .reads = Input::Bar,
     .summary = "A swing pole retraced by less than half: +1 after a rising pole, -1 after a falling one.",
     .flags = kNominalWarmup},
    {.name = "FryPanBottom", .factory = factory<&FryPanBottom::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "+1 when the n-close low sits mid-window and the newest close is above it and the first."},
    {.name = "Gartley", .factory = factory<&Gartley::create>, .reads = Input::Bar,
     .summary = "Gartley harmonic pattern over five swing points: +1 at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "HeadAndShoulders", .factory = factory<&HeadAndShoulders::create>,
     .reads = Input::Bar,
     .summary = "Head and shoulders top (-1) or inverse (+1) over five swing points.",
     .flags = kNominalWarmup},
    {.name = "RectangleRange", .factory = factory<&RectangleRange::create>, .reads = Input::Bar,
     .summary = "Four swing points alternating between two levels: +1 ending at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "Shark", .factory = factory<&Shark::create>, .reads = Input::Bar,
     .summary = "Shark harmonic pattern over five swing points: +1 at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "ThreeDrives", .factory = factory<&ThreeDrives::create>, .reads = Input::Bar,
     .summary = "Three like drives over seven swing points: +1 ending at a low, -1 at a high.",
     .flags = kNominalWarmup},
    {.name = "TowerTopBottom", .factory = factory<&TowerTopBottom::create>, .reads = Input::Bar,
     .summary = "Long bar, small bar, long bar of the other colour: -1 white to black, +1 black to white."},
    {.name = "Triangle", .factory = factory<&Triangle::create>, .reads = Input::Bar,
     .summary = "Ascending (+1), descending (-1) or symmetrical triangle over four swing points.",
     .flags = kNominalWarmup},
    {.name = "TripleTopBottom", .factory = factory<&TripleTopBottom::create>,
     .reads = Input::Bar,
     .summary = "Three swing highs (-1) or lows (+1), each within 3 % of the next.",
     .flags = kNominalWarmup},
    {.name = "Wedge", .factory = factory<&Wedge::create>, .reads = Input::Bar,
     .summary = "Rising (-1) or falling (+1) wedge of converging swing lines over four points.",
     .flags = kNominalWarmup},
};
// clang-format on
static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every pattern row must be complete and the rows in name order");

}  // namespace

// Gives callers a read-only view of the 19 pattern rows in name order. kRows has static storage,
// so the span stays valid for the whole program. Callers must not rely on a row's position, since
// a new pattern name can land anywhere in the order.
std::span<const IndicatorRow> patterns_rows() {
  // The array converts implicitly to a span over kRows itself; no row is copied.
  return kRows;
}

}  // namespace tolvex
