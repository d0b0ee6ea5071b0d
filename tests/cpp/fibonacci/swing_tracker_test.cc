// The swing points every Fibonacci type draws from: which bar confirms a
// point, which bar's extreme it records, and how the first bar starts.
// Expected points worked by hand from the 5 % reversal rule.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

#include "indicators/common/swing_tracker.h"

namespace tolvex {
namespace {

struct Point {
  double price;
  int kind;
  std::size_t index;
  bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.price << ", " << p.kind << ", bar " << p.index << ")";
}

struct Case {
  const char* name;
  std::vector<std::vector<double>> bars;  // {high, low}
  std::vector<std::size_t> confirming;    // bars on which push reports a point
  std::vector<Point> points;              // the list afterwards, oldest first
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class Swings : public ::testing::TestWithParam<Case> {};

TEST_P(Swings, ConfirmsAndRecords) {
  const Case& c = GetParam();
  SwingTracker t(kSwingReversal, 6);
  std::vector<std::size_t> confirming;
  for (std::size_t i = 0; i < c.bars.size(); ++i)
    if (t.push(c.bars[i][0], c.bars[i][1])) confirming.push_back(i);
  EXPECT_EQ(confirming, c.confirming);
  std::vector<Point> points;
  for (std::size_t i = 0; i < t.size(); ++i) points.push_back({t[i].price, t[i].kind, t[i].index});
  EXPECT_EQ(points, c.points);
  EXPECT_EQ(t.bars(), c.bars.size());
}

INSTANTIATE_TEST_SUITE_P(
    Tracker, Swings,
    ::testing::Values(
        // 110 * 0.95 = 104.5: a low of 104.5 confirms the high of bar 2 ...
        Case{"LowAtFivePercentConfirms",
             {{100, 99}, {105, 104}, {110, 109}, {109, 104.5}},
             {3},
             {{110, 1, 2}}},
        // ... and 104.6 does not.
        Case{"LowAboveFivePercentDoesNot",
             {{100, 99}, {105, 104}, {110, 109}, {109, 104.6}},
             {},
             {}},
        // A bar that extends the leg never confirms on the same bar, however
        // far it reaches the other way; the next bar does. Likewise down.
        Case{"NewExtremeNeverConfirms",
             {{100, 99}, {110, 90}, {109, 104.5}, {120, 100}, {110, 109}},
             {2, 4},
             {{110, 1, 1}, {100, -1, 3}}},
        // A market that only falls: the first bar's high is the first swing
        // point, confirmed by the first low at or below 95 % of it.
        Case{"OnlyFalling", {{100, 99}, {98, 97}, {96, 95}, {95, 94}}, {2}, {{100, 1, 0}}},
        // The first bar only opens the up leg, even when it spans 5 % itself;
        // so the first low comes after the first high and indices increase.
        Case{"FirstBarOnlyOpens",
             {{110, 100}, {105, 100}, {106, 101}},
             {1, 2},
             {{110, 1, 0}, {100, -1, 1}}},
        // The confirming bar starts the new leg from its own low: the swing
        // low recorded is that bar's low, not a later higher one.
        Case{"ConfirmingBarStartsTheLeg",
             {{100, 100}, {120, 120}, {101, 101}, {104, 104}, {107, 107}},
             {2, 4},
             {{120, 1, 1}, {101, -1, 2}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex
