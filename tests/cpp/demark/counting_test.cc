// The sequential counts on hand-made bars: where the setup starts counting,
// when the phase switches, what the countdown reads c bars back, and the
// reference close that holds back the last countdown bar.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "demark_series.h"

namespace tolvex::testing {
namespace {

using test_support::expect_values;
using test_support::kNone;
using test_support::Match;
using test_support::Values;

std::vector<Candle> flats(std::initializer_list<double> closes) {
  std::vector<Candle> out;
  for (double c : closes) out.push_back(flat(c));
  return out;
}

// Lookback 4, length 9: bars 1 to 4 only fill the ring, bar 5 compares with
// bar 1; ten lower closes count 1..9 and hold at 9; an equal close resets.
TEST(TdSetup, CountsCapAndReset) {
  const auto bars = flats({100, 101, 102, 103, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 93, 94});
  const Values want = {kNone, kNone, kNone, kNone, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 0, -1};
  expect_values(values(run("TdSetup", {4, 9}, bars)), want, Match{});
}

// With c > a the countdown types wait for c previous bars, and their setup
// counts from there: a separate setup study with the same a starts earlier.
TEST(TdSequential, SetupStartsWithTheCountdownRing) {
  const auto bars = flats({10, 9, 8, 7, 6});
  expect_values(values(run("TdSetup", {1, 9}, bars)), {kNone, 1, 2, 3, 4}, Match{});
  const std::vector<Step> seq = run("TdSequential", {1, 9, 3, 13}, bars);
  expect_values(values(seq), {kNone, kNone, kNone, 1, 2}, Match{});
  EXPECT_EQ(*seq[4].fields.find("setup"), 2);
}

// The bar c bars back is read before the current bar joins the ring: with
// a = 1 and c = 2 the third bar is tested against the first bar's low (10),
// not the second's (5). Its lower close completes a one-bar buy setup, and
// that same bar is countdown bar 1.
TEST(TdCountdown, LooksBackBeforeTheBarJoinsTheRing) {
  const std::vector<Candle> bars = {bar(11, 12, 10, 11), bar(11, 12, 5, 11), bar(11, 11, 9, 9.5)};
  expect_values(values(run("TdCountdown", {1, 1, 2, 13}, bars)), {kNone, kNone, 1}, Match{});
}

// Setup lookback 1, length 2, countdown lookback 1. A buy setup completes on
// bar 3, which is countdown bar 1; a sell setup completes on bar 6 while in
// the buy phase, which switches the phase and restarts the count. When the
// completing bar does not count (its close is below the previous high), the
// sell countdown is published as -0.0.
TEST(TdSequential, SellSetupSwitchesTheBuyPhase) {
  struct Case {
    Candle fifth;
    std::vector<double> sixth_outputs;  // setup, countdown, direction
  };
  const Case cases[] = {
      {flat(9), {-2, -1, -1}},
      {bar(8, 11, 8, 9), {-2, -0.0, -1}},
  };
  for (const Case& c : cases) {
    std::vector<Candle> bars = {flat(10), flat(9), flat(8), flat(8), c.fifth, bar(9, 12, 9, 10)};
    const std::vector<Step> s = run("TdSequential", {1, 2, 1, 13}, bars);
    ASSERT_EQ(s.size(), 6u);
    const std::vector<std::vector<double>> want = {
        {1, 0, 0}, {2, 1, 1}, {0, 2, 1}, {-1, 2, 1}, c.sixth_outputs};
    for (std::size_t i = 1; i < 6; ++i) {
      ASSERT_EQ(s[i].fields.size(), 3u) << "bar " << i + 1;
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s[i].fields[k].value, want[i - 1][k]) << "bar " << i + 1 << " output " << k;
        EXPECT_EQ(std::signbit(s[i].fields[k].value), std::signbit(want[i - 1][k]))
            << "bar " << i + 1 << " output " << k;
      }
    }
    const std::vector<Step> countdown = run("TdCountdown", {1, 2, 1, 13}, bars);
    EXPECT_EQ(*countdown[5].value, c.sixth_outputs[1]);
    EXPECT_EQ(std::signbit(*countdown[5].value), std::signbit(c.sixth_outputs[1]));
  }
}

// Countdown length 13: the close of countdown bar 8 (90) is the reference.
// Bar 19 closes below the low two bars back but its low stays above 90, so
// the count holds at 12 until bar 20; a low exactly at 90 is enough.
TEST(TdSequential, LastCountWaitsForTheReferenceClose) {
  for (double low19 : {92.0, 90.0}) {
    std::vector<Candle> bars =
        flats({100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 95, 94, 96});
    bars.push_back(bar(95, 95, low19, 93.5));
    bars.push_back(flat(89));
    const double at19 = low19 == 90 ? 13 : 12;
    const Values want = {kNone, kNone, 0,  1,  2,  3,  4,  5,  6,    7,
                         8,     9,     10, 11, 12, 12, 12, 12, at19, 13};
    for (const char* name : {"TdCountdown", "TdSequential"}) {
      SCOPED_TRACE(name);
      const std::vector<Step> s = run(name, {1, 2, 2, 13}, bars);
      Values got;
      for (const Step& st : s)
        got.push_back(st.fields.empty() ? st.value : st.fields.find("countdown"));
      expect_values(got, want, Match{});
    }
  }
}

// A countdown that has reached its length holds there while further bars
// keep meeting its test, for all three countdown types.
TEST(Countdowns, HoldAtTheirLength) {
  const auto bars = flats({20, 19, 18, 17, 16});
  const Values want = {kNone, 1, 2, 2, 2};
  for (const char* name : {"TdCountdown", "TdCombo", "TdSequential"}) {
    SCOPED_TRACE(name);
    Values got;
    for (const Step& st : run(name, {1, 1, 1, 2}, bars))
      got.push_back(st.fields.empty() ? st.value : st.fields.find("countdown"));
    expect_values(got, want, Match{});
  }
}

// A combo buy bar also needs a close below the previous close and a low at
// or below the previous low: bar 4 passes the countdown test but not the
// combo's, and bar 6 (an equal close) neither.
TEST(TdCombo, NeedsALowerCloseAndLow) {
  const std::vector<Candle> bars = {flat(20),
                                    flat(19),
                                    bar(19, 19, 10, 11.5),
                                    bar(11.5, 11.5, 10.5, 11),
                                    bar(11, 11, 9, 9.5),
                                    bar(9.5, 10, 9, 9.5)};
  expect_values(values(run("TdCombo", {1, 1, 2, 13}, bars)), {kNone, kNone, 1, 1, 2, 2}, Match{});
  expect_values(values(run("TdCountdown", {1, 1, 2, 13}, bars)), {kNone, kNone, 1, 2, 3, 4},
                Match{});
}

}  // namespace
}  // namespace tolvex::testing
