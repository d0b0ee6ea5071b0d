// Edge cases of the trend measures, worked out by hand: ties, flat windows
// and zero denominators, where a fault gives NaN or residue.
#include <gtest/gtest.h>

#include <cmath>

#include "indicators/common/swing_tracker.h"
#include "trend/trend_series.h"

namespace tolvex::trend_test {
namespace {

TEST(Aroon, LaterBarWinsATie) {
  // Aroon(2) holds three bars; the index of the highest high counts from
  // the oldest (0) to the newest (2).
  auto up = [](std::vector<Bar> bars) { return field(run("Aroon", {2}, bars), "up").back(); };
  EXPECT_EQ(up({range(5, 1), range(6, 1), range(7, 1)}), 100.0);
  EXPECT_EQ(up({range(5, 1), range(7, 1), range(7, 1)}), 100.0);
  EXPECT_EQ(up({range(7, 1), range(7, 1), range(5, 1)}), 50.0);
  EXPECT_EQ(up({range(7, 1), range(6, 1), range(5, 1)}), 0.0);
  // Lows tie the same way (the low of 1 counts at index 1); the oscillator
  // is up - down.
  EXPECT_EQ(values(run("AroonOscillator", {2}, {range(7, 1), range(6, 1), range(5, 2)})).back(),
            -50.0);
}

TEST(ChoppinessIndex, ConstantRangeIsAllChop) {
  // Every bar spans the same high and low: the n-bar range is 2 and so
  // is every true range, sum 2n. 100 * log10(2n / 2) / log10(n) = 100.
  const std::vector<Bar> bars(6, Bar{10, 11, 9, 10});
  auto v = values(run("ChoppinessIndex", {4}, bars));
  EXPECT_EQ(test_support::first_value(v), 3);
  for (std::size_t i = 3; i < v.size(); ++i) EXPECT_DOUBLE_EQ(*v[i], 100.0);
  // A window without any range is 100 by definition, not NaN.
  EXPECT_EQ(values(run("ChoppinessIndex", {2}, {flat(3), flat(3)})), (Values{kNone, 100.0}));
}

TEST(Vortex, WindowOfZeroRangesGivesExactZeros) {
  // Moving bars leave residue in plain running sums; once the window holds
  // only flat bars at the previous close the true-range sum is exactly 0.
  std::vector<Bar> bars = {range(10.1, 9.7), range(10.9, 9.3), Bar{10.2, 10.3, 9.1, 9.9}};
  for (int i = 0; i < 4; ++i) bars.push_back(flat(9.9));
  auto steps = run("Vortex", {2}, bars);
  EXPECT_EQ(field(steps, "plus").back(), 0.0);
  EXPECT_EQ(field(steps, "minus").back(), 0.0);
  // On the way: the first full window, VM+ = |10.9 - 9.7| + |10.3 - 9.3|
  // over TR = 1.6 + 1.2 (high - low both times).
  EXPECT_NEAR(field(steps, "plus")[2].value(), (1.2 + 1.0) / (1.6 + 1.2), 1e-15);
}

TEST(Vortex, RecoversOnceAnOverflowingRangeHasLeftTheWindow) {
  // A valid bar spanning -1e308 .. 1e308 has an infinite true range and its
  // movements add up past the largest double; after it, bars alternate
  // 10 .. 12 and 11 .. 13, every move 3 one way and 1 the other with a TR of
  // 2: both lines are 4 / 4 = 1 once the wide bar is out of the window.
  std::vector<Bar> bars = {range(12, 10), Bar{0, 1e308, -1e308, 0}};
  for (int i = 0; i < 8; ++i) bars.push_back(i % 2 ? range(13, 11) : range(12, 10));
  auto steps = run("Vortex", {2}, bars);
  EXPECT_EQ(field(steps, "plus").back(), 1.0);
  EXPECT_EQ(field(steps, "minus").back(), 1.0);
}

TEST(TrendStrengthIndex, SignedFitOfTheCloses) {
  // A straight rise fits perfectly: +1; a straight fall: -1.
  EXPECT_NEAR(*values(run_closes("TrendStrengthIndex", {4}, {1, 2, 3, 4})).back(), 1.0, 1e-15);
  EXPECT_NEAR(*values(run_closes("TrendStrengthIndex", {4}, {4, 3, 2, 1})).back(), -1.0, 1e-15);
  // 1, 3, 2, 4: slope 0.8, r^2 = 0.64.
  EXPECT_NEAR(*values(run_closes("TrendStrengthIndex", {4}, {1, 3, 2, 4})).back(), 0.64, 1e-15);
  // n copies of 0.1 do not average to 0.1 exactly: the window is still flat.
  EXPECT_EQ(values(run_closes("TrendStrengthIndex", {10}, std::vector<double>(12, 0.1))).back(),
            0.0);
}

TEST(VerticalHorizontalFilter, NoMovementGivesZero) {
  EXPECT_EQ(values(run_closes("VerticalHorizontalFilter", {2}, {4, 4, 4})),
            (Values{kNone, kNone, 0.0}));
  // Closes 1, 3, 2: changes 2 and 1, range of the last two closes 1.
  EXPECT_EQ(values(run_closes("VerticalHorizontalFilter", {2}, {1, 3, 2})).back(), 1.0 / 3.0);
}

TEST(HiLoActivator, FirstFullWindowOnlyRemembersItsAverages) {
  // n = 2: averages after bar 2 are high 11, low 9; bar 3 closes at 12 above
  // 11: long, value the previous average low 9. Bar 4 closes at 8.5 below the
  // previous average low (9.5): short, value the previous average high.
  auto v = values(
      run("HiLoActivator", {2},
          {Bar{10, 11, 9, 10}, Bar{10, 11, 9, 10}, Bar{12, 13, 10, 12}, Bar{9, 10, 8, 8.5}}));
  EXPECT_EQ(v, (Values{kNone, kNone, 9.0, 12.0}));
}

TEST(Rwi, RangeAgainstTheRandomWalk) {
  // n = 2: one look-back (x = 2), ATR = the newest true range.
  // Bar 2: high 12, previous low 9, TR max(2, |12 - 10|, |10 - 10|) = 2:
  // high = (12 - 9) / (sqrt 2 * 2), low = (11 - 10) / (sqrt 2 * 2).
  auto steps = run("Rwi", {2}, {Bar{10, 11, 9, 10}, Bar{11, 12, 10, 11}});
  EXPECT_EQ(field(steps, "high")[1], 3 / (std::sqrt(2.0) * 2));
  EXPECT_EQ(field(steps, "low")[1], 1 / (std::sqrt(2.0) * 2));
  // No range at all: both 0.
  auto flat_steps = run("Rwi", {3}, std::vector<Bar>(4, flat(5)));
  EXPECT_EQ(field(flat_steps, "high").back(), 0.0);
  EXPECT_EQ(field(flat_steps, "low").back(), 0.0);
}

TEST(SwingTracker, KeepsTheNewestPointsAlternating) {
  SwingTracker t(0.1, 2);
  // Up to 20 (bar 1), down to 12 (bar 3), up to 15, down ...
  const double bars[][2] = {{10, 9},    {20, 19}, {19, 17.5}, {13, 12},
                            {14, 13.5}, {15, 14}, {13, 13},   {13.5, 13.4}};
  std::vector<int> confirmed;
  for (int i = 0; i < 8; ++i)
    if (t.push(bars[i][0], bars[i][1])) confirmed.push_back(i);
  // 17.5 <= 20 * 0.9 confirms the high of bar 1 on bar 2; 14 >= 12 * 1.1
  // confirms the low of bar 3 on bar 4; 13 <= 15 * 0.9 confirms the high
  // of bar 5 on bar 6. Bar 7 (13.5 < 13 * 1.1) confirms nothing.
  EXPECT_EQ(confirmed, (std::vector<int>{2, 4, 6}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].price, 12.0);
  EXPECT_EQ(t[0].kind, -1);
  EXPECT_EQ(t[0].index, 3u);
  EXPECT_EQ(t[1].price, 15.0);
  EXPECT_EQ(t[1].kind, 1);
  EXPECT_EQ(t[1].index, 5u);
  // The leg in progress runs down from the confirming bar's low.
  EXPECT_EQ(t.direction(), -1);
  EXPECT_EQ(t.extreme(), 13.0);
  EXPECT_EQ(t.extreme_index(), 6u);
  EXPECT_EQ(t.bars(), 8u);
}

}  // namespace
}  // namespace tolvex::trend_test
