// Edge cases of the stop and reversal systems that the reference series
// does not reach; expected values worked out by hand next to each case.
#include <gtest/gtest.h>

#include <cmath>

#include "trend/trend_series.h"

namespace tolvex::trend_test {
namespace {

// The extended SAR with no forced start, no offset and the same rates both
// ways is the plain SAR, negated while short.
TEST(Sar, ExtendedWithPlainSettingsIsThePlainSarSigned) {
  std::vector<Bar> bars;
  for (int i = 0; i < 120; ++i) {
    const double c = 50 + 8 * std::sin(i * 0.21) + 0.3 * (i % 7);
    bars.push_back(Bar{c, c + 0.4 + 0.1 * (i % 3), c - 0.5 + 0.1 * (i % 4), c});
  }
  auto plain = values(run("Psar", {0.03, 0.02, 0.25}, bars));
  auto ext = values(run("SarExt", {0, 0, 0.03, 0.02, 0.25, 0.03, 0.02, 0.25}, bars));
  ASSERT_EQ(plain.size(), ext.size());
  int shorts = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(plain[i].has_value(), ext[i].has_value()) << i;
    if (!plain[i]) continue;
    EXPECT_EQ(std::fabs(*ext[i]), *plain[i]) << i;
    shorts += *ext[i] < 0;
  }
  EXPECT_GT(shorts, 10);
}

// On the second bar only the reversal test runs: a long start whose stop
// (the first low) is touched reverses at once to max(EP, high).
TEST(Sar, SecondBarReversesAgainstTheOpeningStop) {
  // Bar 2 has no lower low (down = 0), so the trade starts long with stop
  // 9, the first low; its low 9 touches it: short at max(EP 10.5, 10.5).
  auto v = values(run("Psar", {0.02, 0.02, 0.2}, {range(10, 9), Bar{9.5, 10.5, 9, 10}}));
  EXPECT_EQ(v, (Values{kNone, 10.5}));
  auto e = values(run("SarExt", {0, 0.1, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2},
                      {range(10, 9), Bar{9.5, 10.5, 9, 10}}));
  EXPECT_EQ(e, (Values{kNone, -(10.5 + 0.1 * 10.5)}));
}

TEST(ZigZag, ConfirmsTheSwingOnTheReversalBarOnly) {
  // Highs rise from 100 to 110; a low of 104.5 (110 * 0.95) confirms 110.
  std::vector<Bar> bars;
  for (double h = 100; h <= 110; h += 2.5) bars.push_back(range(h, h - 1));
  bars.push_back(Bar{108, 110, 104.5, 105});
  auto steps = run("ZigZag", {0.05}, bars);
  EXPECT_EQ(test_support::first_where(steps, [](const Step& s) { return s.value.has_value(); }), 5);
  EXPECT_EQ(field(steps, "swing")[5], 110.0);
  EXPECT_EQ(field(steps, "direction")[5], 1.0);
  // A low of 104.6 stops short of 5 %.
  bars.back().low = 104.6;
  EXPECT_EQ(test_support::first_value(values(run("ZigZag", {0.05}, bars))), -1);
  // A bar that makes a new high never confirms on the same bar, whatever
  // its low.
  bars.back() = Bar{108, 111, 90, 100};
  EXPECT_EQ(test_support::first_value(values(run("ZigZag", {0.05}, bars))), -1);
}

TEST(TrailingStops, RenkoMovesInWholeBoxes) {
  EXPECT_EQ(values(run_closes("RenkoTrailingStop", {1}, {10, 10.5, 12.2, 11.5, 10.9, 10.8})),
            (Values{10.0, 10.0, 12.0, 12.0, 10.9, 10.9}));
}

TEST(TrailingStops, StepStopSitsOnTheGrid) {
  // Long candidate k * trunc((x - k) / k): 12.3 -> 11, 13.9 -> 12; the
  // fall to 11.5 crosses 12 and turns short at 1 * trunc(12.5) = 12.
  EXPECT_EQ(values(run_closes("StepTrailingStop", {1}, {12.3, 13.9, 11.5, 11.2})),
            (Values{11.0, 12.0, 12.0, 12.0}));
}

// Stop distances of zero or below have no rule against them: the stops are
// odd (on the close, or on its wrong side) but finite and well defined.
TEST(TrailingStops, NonPositiveDistancesGiveDefinedStops) {
  // p = 0: the stop is the close, reset on every reversal.
  EXPECT_EQ(values(run_closes("PercentageTrailingStop", {0}, {10, 11, 10.5, 12})),
            (Values{10.0, 11.0, 10.5, 12.0}));
  // p = -10: the long stop 10 + 1 lies above the close, so the next close
  // reverses to a short stop below it (10.5 - 1.05), and back.
  EXPECT_EQ(values(run_closes("PercentageTrailingStop", {-10}, {10, 10.5, 10})),
            (Values{11.0, 10.5 - 1.05, 11.0}));
  // m = 0: no distance, so the stop restarts at each close.
  EXPECT_EQ(values(run("AtrTrailingStop", {1, 0}, {range(11, 9), range(12, 10), range(10, 8)})),
            (Values{10.0, 11.0, 9.0}));
  // m = -1, ATR(1) = TR: bar 1 bands 10 -/+ 2, value the lower band 12;
  // bar 2 (TR 1) bands 9.5 and 11.5, the close 10.5 is below the lower
  // band: direction -1, value the upper band 9.5.
  auto st = run("SuperTrend", {1, -1}, {range(11, 9), range(11, 10)});
  EXPECT_EQ(field(st, "value"), (Values{12.0, 9.5}));
  EXPECT_EQ(field(st, "direction"), (Values{1.0, -1.0}));
}

TEST(TrailingStops, TimeBasedStopCountsTheHoldingPeriod) {
  EXPECT_EQ(values(run_closes("TimeBasedStop", {4}, {1, 2, 3, 4, 5, 6})),
            (Values{0.25, 0.5, 0.75, 1.0, 1.0, 1.0}));
}

// The stops reverse on the close beyond them and restart on the other side.
TEST(TrailingStops, NrtrReversesFromTheClose) {
  // 10 % : long from 100 (stop 90), extreme 110 -> stop 99, close 98 turns
  // short with stop 98 * 1.1.
  auto steps = run_closes("Nrtr", {10}, {100, 110, 98});
  EXPECT_EQ(field(steps, "value"), (Values{100 * 0.9, 0.9 * 110, 98 * 1.1}));
  EXPECT_EQ(field(steps, "direction"), (Values{1.0, 1.0, -1.0}));
}

TEST(ThreeLineBreak, ReversesOnlyBeyondTheStoredLines) {
  // Lines 10, 11, 12 (up). 10.5 is inside them: no line, still up. 9.5 is
  // below the lowest of the last 3 (10): down. Then 11 is not above the
  // highest of 11, 12, 9.5: still down.
  EXPECT_EQ(values(run_closes("ThreeLineBreak", {3}, {10, 11, 12, 10.5, 9.5, 11, 12.5})),
            (Values{kNone, 1.0, 1.0, 1.0, -1.0, -1.0, 1.0}));
  // Equal closes add no line, so there is no direction yet.
  EXPECT_EQ(values(run_closes("ThreeLineBreak", {3}, {10, 10, 10.5})), (Values{kNone, kNone, 1.0}));
}

}  // namespace
}  // namespace tolvex::trend_test
