// Values of the Fibonacci swing-level types: a long series against the
// independent model in expected_values.py (bit for bit), small series
// worked by hand, the time-zone walk, and construction from any list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fibonacci/fib_series.h"
#include "indicators/fibonacci/fib_time_zones.h"

namespace tolvex::fibonacci_test {
namespace {

struct ExpectedSeries {
  const char* name;
  std::size_t first;                      // bar of the first value
  std::vector<std::vector<double>> rows;  // the outputs of every bar from `first` on
};

#include "fibonacci/value_table.inc"

bool same_bits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class Reference : public ::testing::TestWithParam<ExpectedSeries> {};

// A random walk swinging by 5 % every few bars: fifteen swing points, legs
// of one bar and of twenty, the largest leg anywhere among the last six,
// clusters of three to fifteen levels.
TEST_P(Reference, MatchesTheModelBitForBit) {
  const ExpectedSeries& want = GetParam();
  std::vector<Range> bars;
  for (const auto& b : kBars) bars.push_back({b[0], b[1]});
  const std::vector<Step> got = run(want.name, bars);
  ASSERT_EQ(got.size(), bars.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (i < want.first) {
      ASSERT_FALSE(got[i].value) << "bar " << i;
      continue;
    }
    ASSERT_TRUE(got[i].value) << "bar " << i;
    const std::vector<double>& row = want.rows[i - want.first];
    ASSERT_EQ(got[i].fields.size(), row.size());
    for (std::size_t k = 0; k < row.size(); ++k)
      EXPECT_TRUE(same_bits(got[i].fields[k].value, row[k]))
          << "bar " << i << " " << got[i].fields[k].name << ": got " << got[i].fields[k].value
          << " want " << row[k];
  }
}

INSTANTIATE_TEST_SUITE_P(Fibonacci, Reference, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<ExpectedSeries>& info) {
                           return std::string(info.param.name);
                         });

// Flat bars 110, 100, 104, 104, 120, 114, 115, 115, 115, 121 confirm the
// swing high 110 (bar 0) on bar 1, the low 100 (bar 1) on bar 4, the high
// 120 (bar 4) on bar 5 and the low 114 (bar 5) on bar 9. Worked by hand.
const std::vector<double> kSwingCloses = {110, 100, 104, 104, 120, 114, 115, 115, 115, 121};

struct Hand {
  const char* type;
  std::size_t bar;
  const char* field;
  double want;
};

void PrintTo(const Hand& h, std::ostream* os) {
  *os << h.type << " bar " << h.bar << " " << h.field;
}

class HandWorked : public ::testing::TestWithParam<Hand> {};

TEST_P(HandWorked, Value) {
  const Hand& h = GetParam();
  const std::vector<Step> got = run(h.type, flat(kSwingCloses));
  ASSERT_GT(got.size(), h.bar);
  ASSERT_TRUE(got[h.bar].value);
  const std::optional<double> v = got[h.bar].fields.find(h.field);
  ASSERT_TRUE(v);
  EXPECT_TRUE(test_support::near(*v, h.want, 1e-13));
}

INSTANTIATE_TEST_SUITE_P(
    Fibonacci, HandWorked,
    ::testing::Values(
        // A low at 100 then a high at 120: level_0 is the newer point.
        Hand{"FibRetracement", 5, "level_0", 120}, Hand{"FibRetracement", 5, "level_500", 110},
        Hand{"FibRetracement", 5, "level_1000", 100}, Hand{"FibRetracement", 9, "level_0", 114},
        Hand{"FibRetracement", 9, "level_236", 115.416},
        // Of the legs 10, 20 and 6 the 20-point one (100 to 120) is drawn.
        Hand{"AutoFib", 9, "level_0", 120}, Hand{"AutoFib", 9, "level_1000", 100},
        // From A = 100 along the move to B = 120, then from 120 down to 114.
        Hand{"FibExtension", 5, "level_1272", 125.44}, Hand{"FibExtension", 5, "level_2000", 140},
        Hand{"FibExtension", 9, "level_2618", 104.292},
        // d = 120 - 100 projected from 114; before that d = 100 - 110 from 120.
        Hand{"FibProjection", 9, "level_618", 126.36}, Hand{"FibProjection", 9, "level_1000", 134},
        Hand{"FibProjection", 9, "level_2618", 166.36},
        Hand{"FibProjection", 5, "level_1618", 103.82},
        // A = (100, bar 1), B = (120, bar 4): f = 1/3 and 2/3 on bars 5 and 6,
        // s = sqrt(8/9) and sqrt(5/9); closed onto B from bar 7 on (f = 1
        // and 4/3); then B = (114, bar 5) with f = 4 on bar 9.
        Hand{"FibArcs", 5, "arc_382", 120 - 7.64 * 0.9428090415820634},
        Hand{"FibArcs", 5, "arc_618", 120 - 12.36 * 0.9428090415820634},
        Hand{"FibArcs", 6, "arc_500", 120 - 10 * 0.7453559924999299},
        Hand{"FibArcs", 7, "arc_382", 120}, Hand{"FibArcs", 8, "arc_618", 120},
        Hand{"FibArcs", 9, "arc_500", 114},
        // f = (t - 1) / 3: fan_382 rises by 61.8 % of the move per span.
        Hand{"FibFan", 5, "fan_382", 116.48}, Hand{"FibFan", 5, "fan_500", 100 + 40.0 / 3},
        Hand{"FibFan", 7, "fan_382", 124.72}, Hand{"FibFan", 7, "fan_500", 120},
        Hand{"FibFan", 7, "fan_618", 115.28},
        // (100, 1), (120, 4), (114, 5): slope 3.5, base 128 at bar 9,
        // offset 120 - 110.5 = 9.5.
        Hand{"FibChannel", 9, "base", 128}, Hand{"FibChannel", 9, "level_618", 133.871},
        Hand{"FibChannel", 9, "level_1000", 137.5}, Hand{"FibChannel", 9, "level_1618", 143.371},
        // (110, 0), (100, 1), (120, 4): slope 2.5, offset -12.5.
        Hand{"FibChannel", 5, "base", 122.5}, Hand{"FibChannel", 5, "level_1000", 110},
        // Levels 103.82 105 106.18 | 112.36 110 107.64 | 116.292 117 117.708:
        // 105, 106.18 and 107.64 each gather four; the last of them wins.
        Hand{"FibConfluence", 9, "price", (105 + 106.18 + 110 + 107.64) / 4},
        Hand{"FibConfluence", 9, "strength", 4},
        // Up swing: 65 % lies below 61.8 %; down swing: above it.
        Hand{"GoldenPocket", 5, "low", 107}, Hand{"GoldenPocket", 5, "mid", 107.32},
        Hand{"GoldenPocket", 5, "high", 107.64}, Hand{"GoldenPocket", 9, "low", 117.708},
        Hand{"GoldenPocket", 9, "high", 117.9}));

TEST(FibonacciFirstValues, ComeWithTheNeededSwingPoints) {
  // One point from bar 1, two from bar 4, three from bar 5.
  const struct {
    const char* type;
    long first;
  } cases[] = {{"FibTimeZones", 1}, {"FibRetracement", 4}, {"AutoFib", 4},
               {"FibExtension", 4}, {"FibArcs", 4},        {"FibFan", 4},
               {"GoldenPocket", 4}, {"FibProjection", 5},  {"FibChannel", 5},
               {"FibConfluence", 5}};
  for (const auto& c : cases) {
    const std::vector<Step> got = run(c.type, flat(kSwingCloses));
    test_support::Values values;
    for (const Step& s : got) values.push_back(s.value);
    EXPECT_EQ(test_support::first_value(values), c.first) << c.type;
  }
}

TEST(AutoFib, LaterOfTwoEqualLegsWins) {
  // Swing points 110, 100, 130, 120, 150: legs 10, 30, 10, 30. Before 150
  // is confirmed the widest leg (100 to 130) is not the newest.
  const std::vector<Step> got = run("AutoFib", flat({110, 100, 130, 120, 150, 140}));
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[4].fields.find("level_0"), 130);
  EXPECT_EQ(got[4].fields.find("level_1000"), 100);
  EXPECT_EQ(got[5].fields.find("level_0"), 150);
  EXPECT_EQ(got[5].fields.find("level_500"), 135);
  EXPECT_EQ(got[5].fields.find("level_1000"), 120);
}

TEST(FibConfluence, MeanOfLevelsNearTheLargestDoubleStaysFinite) {
  // The hand-worked series scaled by 2^1016: the four levels of the best
  // cluster add up past the largest double, but their mean is still the
  // scaled mean, bit for bit, since every step scales exactly.
  const double scale = std::ldexp(1.0, 1016);
  std::vector<double> huge;
  for (double c : kSwingCloses) huge.push_back(c * scale);
  const std::vector<Step> plain = run("FibConfluence", flat(kSwingCloses));
  const std::vector<Step> scaled = run("FibConfluence", flat(huge));
  ASSERT_EQ(scaled.size(), plain.size());
  for (std::size_t i = 5; i < plain.size(); ++i) {
    ASSERT_TRUE(scaled[i].value) << "bar " << i;
    EXPECT_EQ(*scaled[i].fields.find("price"), *plain[i].fields.find("price") * scale)
        << "bar " << i;
    EXPECT_EQ(scaled[i].fields.find("strength"), plain[i].fields.find("strength")) << "bar " << i;
  }
}

TEST(FibTimeZones, CountsBarsFromTheNewestPointsBar) {
  // Bars since the newest point: 1 2 3 (high at bar 0), 3 (low at bar 1),
  // 1 2 3 4 (high at bar 4), 4 (low at bar 5): the count restarts from the
  // point's own bar, not from the bar that confirmed it.
  const std::vector<Step> got = run("FibTimeZones", flat(kSwingCloses));
  std::vector<double> on, next;
  for (std::size_t i = 1; i < got.size(); ++i) {
    on.push_back(*got[i].fields.find("on_zone"));
    next.push_back(*got[i].fields.find("bars_to_next"));
  }
  EXPECT_EQ(on, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(next, (std::vector<double>{1, 1, 2, 2, 1, 1, 2, 1, 1}));
}

TEST(FibTimeZones, WalksTheSequenceInIntegers) {
  // 1, 2, 3, 5, 8, 13, ...; the last rows sit at the 91st term,
  // 7540113804746346429, where doubles no longer hold the terms exactly.
  const struct {
    std::uint64_t a;
    bool on;
    std::uint64_t next;
  } cases[] = {{0, false, 1},
               {1, true, 1},
               {2, true, 1},
               {3, true, 2},
               {4, false, 1},
               {5, true, 3},
               {6, false, 2},
               {7, false, 1},
               {8, true, 5},
               {12, false, 1},
               {7540113804746346428u, false, 1},
               {7540113804746346429u, true, 4660046610375530309u}};
  for (const auto& c : cases) {
    const TimeZone z = time_zone(c.a);
    EXPECT_EQ(z.on_zone, c.on) << c.a;
    EXPECT_EQ(z.bars_to_next, c.next) << c.a;
  }
}

TEST(Fibonacci, BuildsFromAnyParameterList) {
  // No type takes a parameter: extra numbers, even non-finite ones, are
  // never looked at.
  const std::vector<double> lists[] = {{}, {14}, {std::numeric_limits<double>::quiet_NaN(), -1}};
  for (const IndicatorRow& row : fibonacci_rows())
    for (const std::vector<double>& params : lists)
      EXPECT_EQ(test_support::build_error(kFibonacci, row.name, params), "<built>") << row.name;
}

}  // namespace
}  // namespace tolvex::fibonacci_test
