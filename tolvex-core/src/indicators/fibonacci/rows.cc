/*
 * Registers the ten Fibonacci indicator types as rows. Each row ties a name to its create factory,
 * the space-separated output names it publishes, the bar input it reads, a summary and its flags.
 * The output strings list the same names, in the same order, that each type's push publishes or
 * takes from retracement_levels, so renaming an output means changing both places. All ten rows
 * carry kNominalWarmup, and only FibTimeZones adds kStepsOnFlat. The static_assert rejects an
 * incomplete row, or one out of name order, at compile time, so a new type must be slotted in
 * alphabetically.
 */
#include "indicators/families.h"
#include "indicators/fibonacci/auto_fib.h"
#include "indicators/fibonacci/fib_arcs.h"
#include "indicators/fibonacci/fib_channel.h"
#include "indicators/fibonacci/fib_confluence.h"
#include "indicators/fibonacci/fib_extension.h"
#include "indicators/fibonacci/fib_fan.h"
#include "indicators/fibonacci/fib_projection.h"
#include "indicators/fibonacci/fib_retracement.h"
#include "indicators/fibonacci/fib_time_zones.h"
#include "indicators/fibonacci/golden_pocket.h"

namespace tolvex {
namespace {

// Every type here draws from swing points confirmed by a 5 % reversal, so a
// value first comes only once the series has swung that far as often as the
// type needs points: the warm-up is the earliest bar that could be.
// FibTimeZones counts bars to the next Fibonacci number, which keeps
// stepping on a flat series.
// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AutoFib", .factory = factory<&AutoFib::create>,
     .outputs = "level_0 level_236 level_382 level_500 level_618 level_786 level_1000",
     .reads = Input::Bar,
     .summary = "Retracement levels of the largest move among the last six swing points.",
     .flags = kNominalWarmup},
    {.name = "FibArcs", .factory = factory<&FibArcs::create>,
     .outputs = "arc_382 arc_500 arc_618", .reads = Input::Bar,
     .summary = "Fibonacci arcs around the newest swing point, closing onto it with time.",
     .flags = kNominalWarmup},
    {.name = "FibChannel", .factory = factory<&FibChannel::create>,
     .outputs = "base level_618 level_1000 level_1618", .reads = Input::Bar,
     .summary = "Channel through the first and third of three swing points with Fibonacci parallels.",
     .flags = kNominalWarmup},
    {.name = "FibConfluence", .factory = factory<&FibConfluence::create>,
     .outputs = "price strength", .reads = Input::Bar,
     .summary = "Mean price and size of the largest cluster of recent swing retracements.",
     .flags = kNominalWarmup},
    {.name = "FibExtension", .factory = factory<&FibExtension::create>,
     .outputs = "level_1272 level_1414 level_1618 level_2000 level_2618", .reads = Input::Bar,
     .summary = "Fibonacci extension targets of the last swing beyond its newest point.",
     .flags = kNominalWarmup},
    {.name = "FibFan", .factory = factory<&FibFan::create>,
     .outputs = "fan_382 fan_500 fan_618", .reads = Input::Bar,
     .summary = "Fibonacci fan lines from the older swing point, read at the current bar.",
     .flags = kNominalWarmup},
    {.name = "FibProjection", .factory = factory<&FibProjection::create>,
     .outputs = "level_618 level_1000 level_1618 level_2618", .reads = Input::Bar,
     .summary = "Earlier swing move projected from the newest of three swing points.",
     .flags = kNominalWarmup},
    {.name = "FibRetracement", .factory = factory<&FibRetracement::create>,
     .outputs = "level_0 level_236 level_382 level_500 level_618 level_786 level_1000",
     .reads = Input::Bar,
     .summary = "Retracement levels of the last swing, from its newest point back.",
     .flags = kNominalWarmup},
    {.name = "FibTimeZones", .factory = factory<&FibTimeZones::create>,
     .outputs = "on_zone bars_to_next", .reads = Input::Bar,
     .summary = "Whether the bars since the newest swing point fall on a Fibonacci number.",
     .flags = kNominalWarmup | kStepsOnFlat},
    {.name = "GoldenPocket", .factory = factory<&GoldenPocket::create>,
     .outputs = "low mid high", .reads = Input::Bar,
     .summary = "Zone between the 61.8 % and 65 % retracements of the last swing.",
     .flags = kNominalWarmup},
};
// clang-format on
static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every fibonacci row must be complete and the rows in name order");

}  // namespace

// Returns a non-owning view over the constexpr table, so nothing is copied or allocated on a call.
std::span<const IndicatorRow> fibonacci_rows() {
  // The array converts implicitly to a span of all ten rows, AutoFib first and GoldenPocket last.
  // A caller can rely on the name order that the static_assert above enforces.
  return kRows;
}

}  // namespace tolvex
