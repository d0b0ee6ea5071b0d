// The window oscillators, the wave counter, the lines and risk levels and
// the range projection on small hand-worked series: the fixed values on
// zero denominators and the tie and strictness rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "demark_series.h"

namespace tolvex::testing {
namespace {

using test_support::expect_values;
using test_support::kNone;
using test_support::Match;
using test_support::Values;

TEST(TdDeMarker, UnchangedHighsAndLowsGiveOneHalf) {
  const std::vector<Candle> bars(5, bar(10, 12, 8, 11));
  expect_values(values(run("TdDeMarker", {3}, bars)), {kNone, kNone, kNone, 0.5, 0.5}, Match{});
}

// A bar without range carries no pressure but its whole volume:
// ((25 + 0) / 2 * 100) / ((100 + 300) / 2) = 6.25. No volume at all gives 0.
TEST(TdPressure, ZeroRangeAndZeroVolume) {
  expect_values(values(run("TdPressure", {2}, {bar(10, 12, 8, 11, 100), bar(10, 10, 10, 10, 300)})),
                {kNone, 6.25}, Match{});
  expect_values(values(run("TdPressure", {2}, {bar(10, 12, 8, 11, 0), bar(10, 12, 9, 9, 0)})),
                {kNone, 0.0}, Match{});
}

TEST(TdRei, IdenticalBarsGiveZero) {
  const std::vector<Candle> bars(11, bar(10, 12, 8, 11));
  const Values got = values(run("TdRei", {2}, bars));
  EXPECT_EQ(test_support::first_value(got), 9);
  expect_values({got[9], got[10]}, {0.0, 0.0}, Match{});
}

// Period 1, so each swing is judged against its two neighbours.
TEST(TdDWave, SwingsMustBeStrictAndOneSided) {
  struct Case {
    const char* what;
    std::vector<Candle> bars;
    Values want;
  };
  const Case cases[] = {
      {"swing high, then swing low",
       {bar(9.5, 10, 9, 9.5), bar(10, 11, 9.5, 10), bar(10, 10.5, 9.2, 10), bar(9, 10, 8.5, 9),
        bar(9, 10.2, 9, 10), bar(10, 10.4, 9.1, 10)},
       {kNone, kNone, 1, 1, 2, 2}},
      {"high equal to a neighbour's",
       {bar(9.5, 10, 9, 9.5), bar(10, 11, 9.5, 10), bar(10, 11, 9.2, 10)},
       {kNone, kNone, kNone}},
      {"outside bar",
       {bar(9.5, 10, 9, 9.5), bar(10, 12, 8, 10), bar(10, 10.5, 9.2, 10)},
       {kNone, kNone, kNone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_values(values(run("TdDWave", {1}, c.bars)), c.want, Match{});
  }
}

// Alternating bars make every middle bar a swing: eight waves, then 1 again.
TEST(TdDWave, WaveNumberWrapsAfterEight) {
  std::vector<Candle> bars;
  for (int i = 0; i < 12; ++i) bars.push_back(i % 2 ? bar(11, 12, 10, 11) : bar(8, 9, 7, 8));
  expect_values(values(run("TdDWave", {1}, bars)), {kNone, kNone, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2},
                Match{});
}

// Lookback 1, run length 2. Two higher closes set the support at the run's
// lowest low while no resistance exists (value NaN); two lower closes then
// set the resistance at the run's highest high, a further lower bar raises
// it, and an equal close keeps both lines.
TEST(TdLines, LinesFromRunsOfCloses) {
  const std::vector<Candle> bars = {flat(10),
                                    bar(10, 11, 9.5, 11),
                                    bar(11, 12.5, 10.8, 12),
                                    bar(12, 13, 10, 11),
                                    bar(11, 11.2, 9, 10),
                                    bar(10, 14, 8, 9),
                                    flat(9)};
  const std::vector<Step> s = run("TdLines", {1, 2}, bars);
  const double nan = std::nan("");
  const std::vector<std::vector<double>> want = {
      {nan, 9.5}, {nan, 9.5}, {13, 9.5}, {14, 9.5}, {14, 9.5}};
  EXPECT_FALSE(s[0].value);
  EXPECT_FALSE(s[1].value);
  for (std::size_t i = 2; i < s.size(); ++i) {
    ASSERT_TRUE(s[i].value) << "bar " << i + 1;
    const double res = *s[i].fields.find("resistance");
    const double sup = *s[i].fields.find("support");
    EXPECT_TRUE(std::isnan(want[i - 2][0]) ? std::isnan(*s[i].value)
                                           : *s[i].value == want[i - 2][0])
        << "bar " << i + 1;
    EXPECT_TRUE(std::isnan(want[i - 2][0]) ? std::isnan(res) : res == want[i - 2][0]);
    EXPECT_EQ(sup, want[i - 2][1]) << "bar " << i + 1;
  }
}

// Buy risk = the run's low minus that bar's true range, measured against the
// previous close. With run length 2 a later bar with the same low leaves the
// earlier bar (true range 2, not 4) in place.
TEST(TdRiskLevel, BuyRiskFromTheRunLowBar) {
  const Values one = values(run("TdRiskLevel", {1, 1}, {flat(10), bar(10, 10.5, 8, 9)}));
  expect_values(one, {kNone, 8 - 2.5}, Match{});
  const std::vector<Step> two =
      run("TdRiskLevel", {1, 2}, {flat(10), bar(10, 10, 8, 9), bar(9, 12, 8, 8.5)});
  expect_values(values(two), {kNone, kNone, 6.0}, Match{});
  EXPECT_TRUE(std::isnan(*two[2].fields.find("sell_risk")));
}

// The true range of the run's extreme bar reaches back to the previous
// close when the bar gaps away from it, on both sides; a later bar that only
// ties the run's high leaves the earlier bar and its true range in place.
TEST(TdRiskLevel, LevelsUseTheGappedTrueRangeOfTheExtremeBar) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::vector<double> params;
    std::vector<Candle> bars;
    double buy_risk, sell_risk;  // after the last bar
  };
  const Case cases[] = {
      // true range max(1.5, |9.5 - 10|, |8 - 10|) = 2
      {"gap down", {1, 1}, {flat(10), bar(9, 9.5, 8, 8.5)}, 8 - 2.0, nan},
      // true range max(1.5, |12.5 - 10|, |11 - 10|) = 2.5
      {"gap up", {1, 1}, {flat(10), bar(11, 12.5, 11, 12)}, nan, 12.5 + 2.5},
      // the first bar's true range 2 stays; the second's would be 3
      {"tied high", {1, 2}, {flat(10), bar(10, 12, 10, 11), bar(11, 12, 9, 11.5)}, nan, 12 + 2.0},
      // a higher high takes over with its own true range 3.5
      {"higher high",
       {1, 2},
       {flat(10), bar(10, 12, 10, 11), bar(11, 12.5, 9, 11.5)},
       nan,
       12.5 + 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Step> s = run("TdRiskLevel", c.params, c.bars);
    ASSERT_TRUE(s.back().value);
    const double buy = *s.back().fields.find("buy_risk");
    const double sell = *s.back().fields.find("sell_risk");
    EXPECT_TRUE(std::isnan(c.buy_risk) ? std::isnan(buy) : buy == c.buy_risk) << buy;
    EXPECT_TRUE(std::isnan(c.sell_risk) ? std::isnan(sell) : sell == c.sell_risk) << sell;
  }
}

// X weights the low, the high or the close by where the bar closed against
// its open: 11 + (24 + 9) = 44, 10 + (12 + 18) = 40 and (12 + 9) + 20 = 41.
TEST(TdRangeProjection, ProjectsFromThePivot) {
  struct Case {
    Candle bar;
    double high, low;
  };
  const Case cases[] = {
      {bar(10, 12, 9, 11), 13, 10}, {bar(12, 12, 9, 10), 11, 8}, {bar(10, 12, 9, 10), 11.5, 8.5}};
  for (const Case& c : cases) {
    const std::vector<Step> s = run("TdRangeProjection", {}, {c.bar});
    ASSERT_TRUE(s[0].value);
    EXPECT_EQ(*s[0].fields.find("high"), c.high);
    EXPECT_EQ(*s[0].fields.find("low"), c.low);
  }
}

}  // namespace
}  // namespace tolvex::testing
