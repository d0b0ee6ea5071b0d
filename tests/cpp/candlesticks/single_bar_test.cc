// The one-bar detectors and the two detectors judged against the five
// ranges before the bar. Each fixture is built by hand to pass or fail one
// threshold of its rule; the comment says which.
#include <gtest/gtest.h>

#include <vector>

#include "candle_series.h"

namespace tolvex::testing {
namespace {

struct Case {
  const char* name;
  Bar bar;
  double want;
};

const Case kCases[] = {
    // r 12, body 9.5 >= 8.4; the shadow on the closing side is 0.5 <= 0.6.
    {"ClosingMarubozu", {10, 20, 8, 19.5}, 1},
    {"ClosingMarubozu", {19, 20, 8, 8.5}, -1},
    {"ClosingMarubozu", {10, 20, 8, 19}, 0},  // shadow 1 > 0.6
    {"ClosingMarubozu", {15, 20, 0, 20}, 0},  // no shadow, but body 5 < 0.7 r
    {"OpeningMarubozu", {8, 20, 8, 18}, 1},
    {"OpeningMarubozu", {20, 20, 8, 10}, -1},
    {"OpeningMarubozu", {8, 20, 8, 16}, 0},  // opens at the low, body 8 < 8.4
    // Body exactly half the range still counts.
    {"BeltHold", {10, 20, 10, 16}, 1},
    {"BeltHold", {20, 20, 10, 15}, -1},
    {"BeltHold", {10, 20, 10, 14}, 0},
    {"BeltHold", {10.6, 20, 10, 18}, 0},    // open 0.6 above the low > 0.5
    {"Marubozu", {10, 10.2, 10, 10.1}, 0},  // upper shadow 0.1 > 0.01
    {"Marubozu", {10, 20.2, 10, 20}, 1},
    {"Marubozu", {20, 20, 10, 10.4}, -1},
    {"Marubozu", {10, 21, 10, 20}, 0},
    {"Doji", {100, 120, 80, 104}, 1},
    {"Doji", {100, 120, 80, 100}, 1},
    {"Doji", {100, 120, 80, 105}, 0},
    {"DragonflyDoji", {100, 101, 80, 100}, 1},
    {"DragonflyDoji", {100, 104, 80, 100}, 0},  // upper 4 > 2.4
    {"GravestoneDoji", {100, 120, 99, 100}, -1},
    {"GravestoneDoji", {100, 120, 96, 100}, 0},
    {"LongLeggedDoji", {100, 110, 90, 101}, 1},
    {"LongLeggedDoji", {100, 104, 90, 101}, 0},  // upper 3 < 4.2
    {"RickshawMan", {100, 110, 90, 100}, 1},
    {"RickshawMan", {100, 110, 86, 100}, 1},  // body centre at 0.583
    {"RickshawMan", {100, 107, 86, 100}, 0},  // long legs, body centre at 0.667
    {"Takuri", {100, 100.5, 80, 100}, 1},
    {"Takuri", {100, 102, 80, 100}, 0},  // upper 2 > 0.05 r, a dragonfly still
    {"DragonflyDoji", {100, 102, 80, 100}, 1},
    {"HighWave", {100, 112, 88, 102}, 1},
    {"HighWave", {100, 104, 88, 102}, 0},
    {"SpinningTop", {100, 110, 90, 102}, 1},
    {"SpinningTop", {102, 110, 90, 100}, -1},
    {"SpinningTop", {100, 103, 90, 102}, 0},
    {"SpinningTop", {100, 110, 90, 100}, 0},  // no body, no colour
    {"Hammer", {100, 103, 90, 102}, 1},
    {"HangingMan", {100, 103, 90, 102}, -1},
    {"Hammer", {102, 103, 90, 100}, 1},  // either colour
    {"Hammer", {100, 105, 90, 102}, 0},  // upper 3 > body 2
    {"Hammer", {100, 100, 90, 100}, 0},  // a dragonfly has no body
    {"HangingMan", {100, 100, 90, 100}, 0},
    {"InvertedHammer", {100, 112, 99, 102}, 1},
    {"ShootingStar", {100, 112, 99, 102}, -1},
    {"InvertedHammer", {100, 112, 97, 102}, 0},  // lower 3 > body 2
    {"ShootingStar", {100, 110, 100, 100}, 0},
};

TEST(SingleBar, HandBuiltFixtures) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.bar.open) + "," +
                 std::to_string(c.bar.high) + "," + std::to_string(c.bar.low) + "," +
                 std::to_string(c.bar.close));
    expect_exact(run(c.name, {c.bar}), {c.want});
  }
}

TEST(SingleBar, FlatBarIsNeverAPattern) {
  for (const char* name :
       {"ClosingMarubozu", "OpeningMarubozu", "BeltHold", "Marubozu", "Doji", "DragonflyDoji",
        "GravestoneDoji", "LongLeggedDoji", "RickshawMan", "Takuri", "HighWave", "SpinningTop",
        "Hammer", "HangingMan", "InvertedHammer", "ShootingStar"}) {
    SCOPED_TRACE(name);
    expect_exact(run(name, {flat(5), kInvalidBar, flat(0)}), {0.0, kNone, 0.0});
  }
}

// Five bars of range 1 (body 0.5) come first: nothing on each, then the
// mean of those five ranges is the yardstick.
std::vector<Bar> after_five_ranges_of_one(std::vector<Bar> tail) {
  std::vector<Bar> bars(5, Bar{10, 11, 10, 10.5});
  bars.insert(bars.end(), tail.begin(), tail.end());
  return bars;
}

TEST(RangeLookback, FirstAnswerOnTheSixthBar) {
  struct LookbackCase {
    const char* name;
    Bar sixth;
    double want;
  };
  const LookbackCase cases[] = {
      {"LongLine", {10, 12, 10, 11.5}, 1},   // range 2 > 1, body 1.5
      {"LongLine", {11.5, 12, 10, 10}, -1},  // the same bar falling
      {"LongLine", {10, 11, 10, 11}, 0},     // range 1 is not above the mean 1
      {"LongLine", {10, 12, 10, 10.9}, 0},   // body 0.9 < half the range
      {"ShortLine", {10, 10.5, 10, 10.4}, 1},
      {"ShortLine", {10.4, 10.5, 10, 10}, -1},
      // A bar without range: 0 < 1 and the zero body passes B >= 0.5 r, but
      // c - o is not above 0.
      {"ShortLine", flat(10), -1},
      {"ShortLine", {10, 11, 10, 11}, 0},
  };
  for (const LookbackCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.want));
    IndicatorBox e = make(c.name);
    ASSERT_TRUE(e);
    expect_exact(run(*e, after_five_ranges_of_one({c.sixth})),
                 {kNone, kNone, kNone, kNone, kNone, c.want});
    EXPECT_EQ(e->warmup(), 5u);
  }
}

// The sixth range enters the window: the seventh bar (range 1.1, body 1) is
// measured against (1 + 1 + 1 + 1 + 2) / 5 = 1.2, not against 1. A rejected
// bar in between is not recorded.
TEST(RangeLookback, WindowRollsPastRejectedBars) {
  const std::vector<Bar> bars =
      after_five_ranges_of_one({{10, 12, 10, 11.5}, kInvalidBar, {10, 11.1, 10, 11}});
  expect_exact(run("LongLine", bars), {kNone, kNone, kNone, kNone, kNone, 1, kNone, 0});
  expect_exact(run("ShortLine", bars), {kNone, kNone, kNone, kNone, kNone, 0, kNone, 1});
}

}  // namespace
}  // namespace tolvex::testing
