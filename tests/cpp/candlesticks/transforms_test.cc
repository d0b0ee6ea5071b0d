// Bar transforms and the two Heikin-Ashi types: values on hand-picked bars,
// the guarded divisions, the Heikin-Ashi recursion and the smoothed form's
// seeding, and the one parameter rule of the family.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "candle_series.h"
#include "indicators/candlesticks/smoothed_heikin_ashi.h"

namespace tolvex::testing {
namespace {

// Expected values: by hand, confirmed to the bit by a short Python model
// of the formulas (the same association as written for each type).
struct TransformCase {
  const char* name;
  Bar bar;
  double want;
};

const TransformCase kTransforms[] = {
    {"AvgPrice", {10, 12, 9, 11}, 10.5},
    {"AvgPrice", {100, 110, 90, 95}, 98.75},
    {"MedianPrice", {100, 110, 90, 95}, 100},
    // The midpoint must not overflow: (h + l) would be infinite here.
    {"MedianPrice", {1.65e308, 1.7e308, 1.6e308, 1.65e308}, 1.6499999999999999e308},
    {"TypicalPrice", {10, 12, 9, 11}, 10.666666666666666},
    {"TypicalPrice", {100, 110, 90, 95}, 98.33333333333333},
    {"WeightedClose", {10, 12, 9, 11}, 10.75},
    {"WeightedClose", {100, 110, 90, 95}, 97.5},
    {"BodySizePct", {10, 12, 9, 11}, 0.3333333333333333},
    {"BodySizePct", {100, 110, 90, 95}, 0.25},
    {"BodySizePct", flat(7), 0},
    {"CloseVsOpen", {100, 106, 99, 105}, 0.05},
    {"CloseVsOpen", {100, 110, 90, 95}, -0.05},
    {"CloseVsOpen", {0, 1, 0, 0.5}, 0},
    {"WickRatio", {100, 110, 90, 95}, 0.25},  // upper 10, lower 5
    {"WickRatio", {100, 105, 80, 95}, -0.4},  // upper 5, lower 15
    {"WickRatio", {10, 12, 9, 11}, 0},
    {"WickRatio", flat(7), 0},
};

TEST(Transforms, ValueOnEveryBar) {
  for (const TransformCase& c : kTransforms) {
    SCOPED_TRACE(c.name);
    expect_exact(run(c.name, {c.bar}), {c.want});
  }
}

TEST(Transforms, FlatBarGivesThePriceItself) {
  for (const char* name : {"AvgPrice", "MedianPrice", "TypicalPrice", "WeightedClose"}) {
    SCOPED_TRACE(name);
    expect_exact(run(name, {flat(7), flat(0.5)}), {7, 0.5});
  }
}

// Heikin-Ashi by hand: the close is the four-price mean, the open the
// midpoint of the previous open and close; the third bar's low and the
// fourth bar's high come from the Heikin-Ashi open, not from the bar.
TEST(HeikinAshi, RecursionAndOutputs) {
  IndicatorBox ha = make("HeikinAshi");
  ASSERT_TRUE(ha);
  EXPECT_TRUE(ha->fields().empty());
  const std::vector<Bar> bars = {
      {10, 12, 9, 11}, {11, 13, 10, 12.5}, {14, 16, 13.5, 15}, {11, 11, 8, 9}};
  const double want[][4] = {{10.5, 12, 9, 10.5},
                            {10.5, 13, 10, 11.625},
                            {11.0625, 16, 11.0625, 14.625},
                            {12.84375, 12.84375, 8, 9.75}};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step(*ha, bars[i]), want[i][0]);
    const OutputList out = ha->fields();
    ASSERT_EQ(test_support::output_names(out),
              (std::vector<std::string_view>{"open", "high", "low", "close"}));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(out[k].value, want[i][k]) << out[k].name;
  }
  // A rejected bar neither answers nor moves the recursion on.
  EXPECT_EQ(step(*ha, kInvalidBar), std::nullopt);
  EXPECT_EQ(ha->fields()[0].value, 12.84375);
  EXPECT_EQ(step(*ha, {9, 10, 8, 9}), 11.296875);
}

// SmoothedHeikinAshi(2): each price seeded with the mean of its first two
// values, then fma(2/3, x, (1 - 2/3) * ema); expected values from a Python
// model using exact rational arithmetic for the fused step.
TEST(SmoothedHeikinAshi, SeedsOnTheNthBarThenRecurses) {
  IndicatorBox sha = make("SmoothedHeikinAshi", {2});
  ASSERT_TRUE(sha);
  EXPECT_EQ(sha->warmup(), 2u);
  const std::vector<Bar> bars = {
      {10, 12, 9, 11}, {11, 13, 10, 12.5}, {14, 16, 13.5, 15}, {11, 11, 8, 9}};
  const double want[][4] = {
      {11.125, 12.5, 9.5, 11.0625},
      {11.09375, 14.833333333333332, 11.09375, 13.437499999999998},
      {12.265625, 12.277777777777777, 9.38888888888889, 10.979166666666664},
  };
  EXPECT_EQ(step(*sha, bars[0]), std::nullopt);
  EXPECT_TRUE(sha->fields().empty());
  EXPECT_EQ(step(*sha, kInvalidBar), std::nullopt);
  for (std::size_t i = 1; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step(*sha, bars[i]), want[i - 1][0]);
    const OutputList out = sha->fields();
    ASSERT_EQ(out.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(out[k].value, want[i - 1][k]) << out[k].name;
  }
}

TEST(SmoothedHeikinAshi, PeriodOneIsThePlainHeikinAshi) {
  const std::vector<Bar> bars = {{10, 12, 9, 11}, {11, 13, 10, 12.5}, {14, 16, 13.5, 15}};
  expect_exact(run("SmoothedHeikinAshi", bars, {1}), run("HeikinAshi", bars));
}

TEST(Validation, RegistryMessages) {
  const std::string prefix = "invalid parameters for indicator SmoothedHeikinAshi: ";
  const std::pair<std::vector<double>, std::string> cases[] = {
      // The decoder refuses 0 before the constructor sees it.
      {{0}, prefix + "parameter #0 must be a positive integer, got 0"},
      {{16777217},
       prefix + "invalid period: period exceeds the maximum supported window length (see "
                "MAX_PERIOD)"},
      {{}, prefix + "missing parameter #0"},
      {{2.5}, prefix + "parameter #0 must be a positive integer, got 2.5"},
      {{16777216}, "built"},
  };
  for (const auto& [params, want] : cases)
    EXPECT_EQ(build_error("SmoothedHeikinAshi", params), want);
  ASSERT_FALSE(SmoothedHeikinAshi::create(0));
  EXPECT_EQ(to_string(SmoothedHeikinAshi::create(0).error()), "period must be greater than zero");
  // The parameterless types take any list, even one the decoders would refuse.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const char* name : {"Doji", "HeikinAshi", "LongLine", "Breakaway", "WickRatio"})
    EXPECT_EQ(build_error(name, {nan, -1, 2.5}), "built") << name;
}

}  // namespace
}  // namespace tolvex::testing
