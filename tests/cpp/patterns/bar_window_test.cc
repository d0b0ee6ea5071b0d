// The two bar-window patterns: the three-bar tower and the rounded turns
// over n closes. Values worked by hand from the bar bodies and the window
// positions noted beside each case.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "patterns/patterns_series.h"

namespace tolvex::patterns_test {
namespace {

using test_support::expect_values;
using test_support::ohlcv;

struct Bar {
  double open, high, low, close;
};
Candle candle(const Bar& b) {
  return ohlcv(b.open, b.high, b.low, b.close);
}
std::vector<Candle> candles(const std::vector<Bar>& bars) {
  return test_support::collect(bars, candle);
}

constexpr Bar kWhite{10, 20, 10, 20};  // body 10 of range 10
constexpr Bar kBlack{20, 20, 10, 10};
constexpr Bar kDoji{20, 21, 19, 20};

TEST(TowerTopBottom, AnswersFromTheThirdBarOverAShiftingWindow) {
  // (white, doji, black) is a top; (doji, black, small) has a short first
  // bar; (black, small, white) is a bottom.
  const Bar small{10, 11, 9, 10.2};
  expect_values(run("TowerTopBottom", candles({kWhite, kDoji, kBlack, small, kWhite})),
                {kNone, kNone, -1.0, 0.0, 1.0}, {});
}

struct Tower {
  Bar first, middle, last;
  double want;
  const char* why;
};
void PrintTo(const Tower& t, std::ostream* os) {
  *os << t.why;
}

class TowerCases : public ::testing::TestWithParam<Tower> {};

TEST_P(TowerCases, ValueOnTheThirdBar) {
  const Tower& t = GetParam();
  const Values got = run("TowerTopBottom", candles({t.first, t.middle, t.last}));
  ASSERT_EQ(got.size(), 3u);
  ASSERT_TRUE(got[2].has_value());
  EXPECT_EQ(*got[2], t.want);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TowerCases,
    ::testing::Values(
        // body 5 of range 10 is long (>= 0.5 r); body 3 of 10 is small
        // (<= 0.3 r, 0.3 * 10 being exactly 3)
        Tower{{10, 20, 10, 15}, {15, 25, 15, 18}, {20, 20, 10, 15}, -1, "bounds included"},
        Tower{{15, 20, 10, 10}, {15, 25, 15, 18}, {10, 20, 10, 15}, 1, "bottom at the bounds"},
        Tower{{10, 20, 10, 14.9}, kDoji, kBlack, 0, "first body under half"},
        Tower{kWhite, {15, 25, 15, 18.1}, kBlack, 0, "middle body over 30 %"},
        Tower{kWhite, {15, 15, 15, 15}, kBlack, -1, "middle bar without range is small"},
        Tower{{10, 10, 10, 10}, kDoji, kBlack, 0, "first bar without range is not long"},
        Tower{kWhite, kDoji, kWhite, 0, "same colour"},
        Tower{kBlack, kDoji, kBlack, 0, "same colour, black"}),
    [](const ::testing::TestParamInfo<Tower>& info) { return std::to_string(info.index); });

struct Turn {
  const char* name;
  std::vector<double> closes;
  double want;
  const char* why;
};
void PrintTo(const Turn& t, std::ostream* os) {
  *os << t.name << " " << t.why;
}

class TurnCases : public ::testing::TestWithParam<Turn> {};

// The window is the whole series, so n is its length.
TEST_P(TurnCases, ValueOnTheBarThatFillsTheWindow) {
  const Turn& t = GetParam();
  const double n = static_cast<double>(t.closes.size());
  const Values got = run_flat(t.name, t.closes, {n});
  ASSERT_EQ(got.size(), t.closes.size());
  EXPECT_EQ(test_support::first_value(got), static_cast<long>(t.closes.size()) - 1);
  ASSERT_TRUE(got.back().has_value());
  EXPECT_EQ(*got.back(), t.want);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TurnCases,
    ::testing::Values(
        // n = 5, q = 1: the extreme must sit at index 1, 2 or 3
        Turn{"DumplingTop", {10, 12, 13, 11, 9}, -1, "high 13 at 2"},
        Turn{"DumplingTop", {10, 11, 12, 13, 9}, -1, "high at 3 = n - q - 1"},
        Turn{"DumplingTop", {13, 12, 11, 10, 9}, 0, "high at 0, in the outer quarter"},
        Turn{"DumplingTop", {10, 12, 13, 11, 10}, 0, "last equal to first"},
        // n = 8, q = 2: index 2 to 5. The high 14 comes first at 1, again at
        // 3; the first occurrence counts.
        Turn{"DumplingTop", {10, 14, 12, 14, 13, 12, 11, 9}, 0, "first high at 1"},
        Turn{"DumplingTop", {10, 12, 14, 13, 14, 12, 11, 9}, -1, "first high at 2"},
        Turn{"FryPanBottom", {10, 8, 7, 9, 11}, 1, "low 7 at 2"},
        Turn{"FryPanBottom", {10, 9, 8, 7, 11}, 1, "low at 3"},
        Turn{"FryPanBottom", {10, 11, 12, 13, 14}, 0, "low at 0"},
        Turn{"FryPanBottom", {10, 8, 7, 9, 10}, 0, "last equal to first"},
        Turn{"FryPanBottom", {10, 6, 8, 6, 7, 8, 9, 11}, 0, "first low at 1"},
        Turn{"FryPanBottom", {10, 8, 6, 7, 6, 8, 9, 11}, 1, "first low at 2"}),
    [](const ::testing::TestParamInfo<Turn>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

TEST(RoundedTurn, WindowSlides) {
  // n = 5: [10 12 13 11 9] -> -1; [12 13 11 9 8] high at 1, 8 < 12 -> -1;
  // [13 11 9 8 15] high 15 is the newest -> 0.
  expect_values(run_flat("DumplingTop", {10, 12, 13, 11, 9, 8, 15}, {5}),
                {kNone, kNone, kNone, kNone, -1.0, -1.0, 0.0}, {});
}

}  // namespace
}  // namespace tolvex::patterns_test
