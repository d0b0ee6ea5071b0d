// Values of the breadth types over hand-built snapshots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "series.h"

namespace tolvex::testing {
namespace {

using test_support::expect_values;
using test_support::Match;

// Changes 1, -1, 0, 2 (A = 2, D = 1; the 0 counts in neither), advancing
// volume 100 + 200 = 300 and declining volume 100; two new highs, one new low.
const CrossSection kMixed =
    section({{1, 100, true}, {-1, 100, false, true}, {0, 5}, {2, 200, true}});
// More decliners than advancers: A = 1, D = 2.
const CrossSection kFalling = section({{-1, 10}, {-2, 10}, {3, 10}});
// Nothing moved: A = D = 0, every guard applies; volumes below 1.
const CrossSection kFlat = section({{0, 0.5}, {0, 0}});
// Every member advancing: D = 0, the declining volume sum is -0.0.
const CrossSection kRising = section({{1, 4}, {2, 6}, {0.5, 10}});
// A = 2, D = 1 on thin volume: AV = 0.5 and DV = 0 are both taken as 1.
const CrossSection kThin = section({{1, 0.5}, {1, 0}, {-1, 0}});
// Synthesised-snapshot flags: 2 of 5 above their average, 3 of 5 on a buy.
const CrossSection kFlags = section({{1, 1, false, false, true, true},
                                     {-1, 1, false, false, true, false},
                                     {0, 1, false, false, false, true},
                                     {0, 1, false, false, false, true},
                                     {2, 1}});

// Expected values worked by hand from the definitions.
TEST(BreadthValues, OneSnapshot) {
  struct Case {
    const char* name;
    const CrossSection* section;
    double want;
  };
  const Case cases[] = {
      {"TickIndex", &kMixed, 1},
      {"TickIndex", &kFalling, -1},  // formed on doubles: no wrapped count
      {"TickIndex", &kFlat, 0},
      {"AbsoluteBreadthIndex", &kMixed, 1},
      {"AbsoluteBreadthIndex", &kFalling, 1},
      {"AdvanceDeclineRatio", &kMixed, 2},
      {"AdvanceDeclineRatio", &kFalling, 0.5},
      {"AdvanceDeclineRatio", &kFlat, 0},
      {"AdvanceDeclineRatio", &kRising, 3},  // no decliners count as one
      {"Trin", &kMixed, 2.0 / 3.0},          // (2 / 1) / (300 / 100)
      {"Trin", &kThin, 2},                   // (2 / 1) / (1 / 1)
      {"Trin", &kFlat, 0},
      {"Trin", &kRising, 0.15},  // (3 / 1) / (20 / 1)
      {"Trin", &kFalling, 1},    // (1 / 2) / (10 / 20)
      {"NewHighsNewLows", &kMixed, 1},
      {"NewHighsNewLows", &kFalling, 0},
      {"PercentAboveMa", &kFlags, 40},
      {"PercentAboveMa", &kMixed, 0},
      {"BullishPercentIndex", &kFlags, 60},
      {"BullishPercentIndex", &kMixed, 0},
      // The first snapshot of each accumulating type.
      {"AdvanceDecline", &kFalling, -1},
      {"McClellanOscillator", &kMixed, 0},
      {"McClellanSummationIndex", &kMixed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IndicatorBox ev = build(c.name);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->warmup(), 1u);
    expect_values(Values{step(*ev, c.section)}, Values{c.want}, Match{});
  }
}

// The stateful types over a sequence with a step lacking its snapshot:
// A, D, NH, NL per snapshot are (2, 1, 2, 1), none, (1, 2, 1, 2),
// (0, 0, 0, 0), (4, 1, 3, 1). Expected values from breadth_model.py.
TEST(BreadthValues, Sequences) {
  const CrossSection first = section({{1, 1, true}, {-1, 1, false, true}, {0}, {2, 1, true}});
  const CrossSection third = section({{-1, 1, false, true}, {-2, 1, false, true}, {3, 1, true}});
  const CrossSection last =
      section({{5, 1, true}, {1, 1, true}, {2}, {-1, 1, false, true}, {4, 1, true}});
  const std::vector<const CrossSection*> steps = {&first, nullptr, &third, &kFlat, &last};
  struct Case {
    const char* name;
    std::vector<double> params;
    Values want;
  };
  const Case cases[] = {
      {"AdvanceDecline", {}, {1.0, kNone, 0.0, 0.0, 3.0}},
      // Percentages 66.67, 33.33, 0, 75: nothing until two snapshots.
      {"HighLowIndex", {2}, {kNone, kNone, 50.0, 16.666666666666664, 37.5}},
      // Shares 2/3, 1/3, 0, 4/5: seeded with their mean, then the EMA step.
      {"BreadthThrust", {2}, {kNone, kNone, 0.5, 0.16666666666666669, 0.5888888888888889}},
      // r = 333.3, -333.3, 0, 600: the second snapshot reads (r' - r) x 0.05.
      {"McClellanOscillator", {}, {0.0, kNone, -33.33333333333337, -45.00000000000003, -24.75}},
      {"McClellanSummationIndex",
       {},
       {0.0, kNone, -33.33333333333337, -78.3333333333334, -103.0833333333334}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IndicatorBox ev = build(c.name, c.params);
    ASSERT_TRUE(ev);
    expect_values(run(*ev, steps), c.want, Match{});
  }
}

// The warm-up counts snapshots: a period-3 average first answers on its
// third snapshot, however many steps came without one.
TEST(BreadthValues, PeriodTypesCountSnapshots) {
  for (const char* name : {"HighLowIndex", "BreadthThrust"}) {
    SCOPED_TRACE(name);
    IndicatorBox ev = build(name, {3});
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->warmup(), 3u);
    const Values got = run(*ev, {&kMixed, nullptr, nullptr, &kMixed, nullptr, &kMixed});
    EXPECT_EQ(test_support::first_value(got), 5);
  }
  // Three snapshots with NH = 3, NL = 1 (75%): the mean of equal values.
  const CrossSection highs =
      section({{0, 1, true}, {0, 1, true}, {0, 1, true}, {0, 1, false, true}});
  IndicatorBox hli = build("HighLowIndex", {2});
  ASSERT_TRUE(hli);
  expect_values(run(*hli, {&highs, &highs, &highs}), {kNone, 75.0, 75.0}, Match{});
}

}  // namespace
}  // namespace tolvex::testing
