// The bar-counting and level-building types on short hand-built series:
// frozen opening ranges, runs of closes, swing points and pivots, and the
// volume-weighted levels of a window whose volume has gone. Values by hand.
#include <gtest/gtest.h>

#include <vector>

#include "series.h"

namespace tolvex::profiles_test {
namespace {

using test_support::expect_values;

// A bar with the given high and low that opens and closes at its low.
Candle swing_bar(double high, double low) {
  return ohlcv(low, high, low, low);
}

TEST(Levels, OpeningRangeFreezesAfterNBars) {
  const std::vector<Candle> bars{ohlcv(9, 10, 8, 9), ohlcv(10, 11, 9, 10.5), ohlcv(10, 15, 5, 14)};
  const std::vector<Out> ib = run("InitialBalance", {2}, bars);
  const std::vector<Out> orng = run("OpeningRange", {2}, bars);
  const double high[] = {10, 11, 11}, low[] = {8, 8, 8};
  // The distance is always from the current close: 9 - 9, 10.5 - 9.5, 14 - 9.5.
  const double distance[] = {0, 1, 4.5};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ib[i]["high"], high[i]);
    EXPECT_EQ(ib[i]["low"], low[i]);
    EXPECT_EQ(orng[i]["high"], high[i]);
    EXPECT_EQ(orng[i]["low"], low[i]);
    EXPECT_EQ(orng[i]["breakout_distance"], distance[i]);
  }
}

// Rising closes read -1 once n of them are in a row, falling ones +1; an
// unchanged close ends both runs.
TEST(Levels, NewPriceLinesCountsRuns) {
  const std::vector<double> params{2};
  const std::vector<double> closes{1, 2, 3, 3, 2, 1, 1};
  expect_values(test_support::run_closes(kProfiles, "NewPriceLines", params, closes),
                {kNone, 0, -1, 0, 0, 1, 0}, {});
}

// Swing points with one bar on each side. Bar 1 is both the strict highest
// high and the strict lowest low of its window: ignored. Bar 3 is a swing
// high that bar 5's higher high replaces; bar 6 is a swing low and bar 7 a
// swing high, so at bar 8 the points are (5, 13), (6, 4), (7, 10): the
// median runs from 13 at 5 through 7 at 6.5 (slope -4), and the tines sit
// 5 below and 5 above it.
TEST(Levels, AndrewsPitchforkThroughAlternatingSwings) {
  const std::vector<Candle> bars{swing_bar(10, 5),   swing_bar(12, 4),     swing_bar(11, 7),
                                 swing_bar(11.5, 8), swing_bar(11.2, 8.5), swing_bar(13, 9),
                                 swing_bar(9, 4),    swing_bar(10, 4.5),   swing_bar(9.5, 5),
                                 swing_bar(9.6, 5.1)};
  const std::vector<Out> out = run("AndrewsPitchfork", {1}, bars);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_FALSE(out[i].value) << i;
  EXPECT_EQ(out[8]["median"], 1);
  EXPECT_EQ(out[8]["upper"], 6);
  EXPECT_EQ(out[8]["lower"], -4);
  EXPECT_EQ(out[9]["median"], -3);
  EXPECT_EQ(out[9]["upper"], 2);
  EXPECT_EQ(out[9]["lower"], -8);
}

// One bar on each side. Bar 1's low 7 is a pivot low; bar 3 closes below it
// from 9 (-1), bar 4 stays below (0). Bar 2's high 9.5 is a pivot high that
// bar 6 closes above from 7.5 (+1), bar 7 stays above (0).
TEST(Levels, PivotReversalOnlyOnTheCrossingBar) {
  const std::vector<Candle> bars{ohlcv(9, 10, 8, 9),     ohlcv(8, 9, 7, 8),
                                 ohlcv(9, 9.5, 7.5, 9),  ohlcv(9, 9.2, 6.5, 6.8),
                                 ohlcv(6.5, 7, 6, 6.5),  ohlcv(7.5, 8, 6.2, 7.5),
                                 ohlcv(9.8, 10, 7, 9.8), ohlcv(10, 10.5, 9, 10)};
  expect_values(values(run("PivotReversal", {1, 1}, bars)), {kNone, kNone, 0, -1, 0, 0, 1, 0}, {});
  // A low equal to a neighbour's is no pivot: the close below it reads 0.
  const std::vector<Candle> tied{ohlcv(9, 10, 8, 9), ohlcv(8, 9, 7, 8), ohlcv(9, 9.5, 7, 9),
                                 ohlcv(9, 9.2, 6.5, 6.8)};
  expect_values(values(run("PivotReversal", {1, 1}, tied)), {kNone, kNone, 0, 0}, {});
}

// Without volume the levels are the plain means of the lows and highs.
// Volume that has left the window can leave a residue in the running sum
// (here 2.8e-17 with volumes 0.1, 0.1, 0.2 before the next re-sum); the
// window still holds no volume, so the plain means apply.
TEST(Levels, VolumeWeightedSrWithoutVolume) {
  const std::vector<Out> flat =
      run("VolumeWeightedSr", {2}, {ohlcv(9, 10, 8, 9, 0), ohlcv(10, 12, 9, 10, 0)});
  EXPECT_EQ(flat[1]["support"], 8.5);
  EXPECT_EQ(flat[1]["resistance"], 11);

  std::vector<Candle> bars;
  const double lows[] = {100, 100, 100, 100, 100, 1, 2, 3};
  const double volumes[] = {0, 0, 0.1, 0.1, 0.2, 0, 0, 0};
  for (std::size_t i = 0; i < 8; ++i)
    bars.push_back(ohlcv(lows[i], lows[i] + 1, lows[i], lows[i], volumes[i]));
  const std::vector<Out> out = run("VolumeWeightedSr", {3}, bars);
  EXPECT_EQ(out[4]["support"], 100);
  EXPECT_EQ(out[7]["support"], 2);
  EXPECT_EQ(out[7]["resistance"], 3);

  // The other way round: a huge volume leaving cancels the running sums to
  // 0 while volume 1 is still held. Dividing would give NaN; the running
  // volume is not above 0, so the plain means apply until the re-sum.
  const std::vector<Out> cancelled =
      run("VolumeWeightedSr", {2},
          {ohlcv(10, 11, 10, 10, 1e20), ohlcv(20, 21, 20, 20, 1), ohlcv(30, 31, 30, 30, 0)});
  EXPECT_EQ(cancelled[2]["support"], 25);
  EXPECT_EQ(cancelled[2]["resistance"], 26);
}

}  // namespace
}  // namespace tolvex::profiles_test
