// The trade types on short trade runs worked by hand: the step rules (last
// trade, a step without a usable mid), zero sizes, flat windows, and the
// bucket arithmetic of VPIN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "harness.h"
#include "indicators/microstructure/vpin.h"

namespace tolvex::test {
namespace {

TEST(TradeSteps, ValueOfTheLastTradeAndNoneWithoutTrades) {
  const std::vector<Step> steps = {{std::nullopt, 100, {buy(10, 5), sell(10, 2)}},
                                   {std::nullopt, 100, {}},
                                   {std::nullopt, 100, {sell(10, 1)}}};
  expect_values(run("SignedVolume", {}, steps), {-2, kNone, -1});
  expect_values(run("CumulativeVolumeDelta", {}, steps), {3, kNone, 2});
}

TEST(TradeSteps, MidFromTheBookElseTheClose) {
  // Bid 99 / ask 101 and a buy at 101: 2 (101 - 100) / 100 in bps.
  const std::vector<Step> steps = {
      {book({{99, 1}}, {{101, 1}}), 50, {buy(101, 1)}},
      {std::nullopt, 100, {buy(101, 1)}},
      // No usable mid: nothing, whatever the trades.
      {std::nullopt, 0, {buy(101, 1)}},
      {std::nullopt, -5, {buy(101, 1)}},
      {std::nullopt, std::numeric_limits<double>::infinity(), {buy(101, 1)}},
      {book({{99, 1}}, {}), std::nan(""), {buy(101, 1)}},
      // A one-sided book is no book: the close is the mid, 2 (202 - 101) / 202.
      {book({{99, 1}}, {}), 202, {sell(101, 1)}},
  };
  expect_values(run("EffectiveSpread", {}, steps), {200, 200, kNone, kNone, kNone, kNone, 10000});
}

TEST(TradeSteps, ASkippedMidLeavesTheMidTypesUntouched) {
  // The same trades with and without a step that has no mid in between.
  std::vector<Step> clean = {{std::nullopt, 100, {buy(10, 1)}},
                             {std::nullopt, 101, {sell(10, 2), buy(10, 1)}},
                             {std::nullopt, 103, {buy(10, 4)}},
                             {std::nullopt, 102, {sell(10, 1)}},
                             {std::nullopt, 104, {buy(10, 3)}}};
  std::vector<Step> dirty = clean;
  dirty.insert(dirty.begin() + 2, Step{std::nullopt, std::nan(""), {buy(10, 9)}});
  for (const char* name : {"KylesLambda", "RealizedSpread"}) {
    Values want = run(name, {2}, clean);
    want.insert(want.begin() + 2, kNone);
    expect_values(run(name, {2}, dirty), want);
  }
}

TEST(RealizedSpread, HorizonOneMeasuresThePreviousTradeAgainstTheCurrentMid) {
  const std::vector<Step> steps = {{book({{99, 1}}, {{101, 1}}), 0, {buy(101, 1)}},
                                   {book({{101, 1}}, {{103, 1}}), 0, {sell(101, 1)}}};
  // 2 (101 - 102) / 100 in bps: the buyer at 101 was right, the maker lost.
  expect_values(run("RealizedSpread", {1}, steps), {kNone, -200});
}

TEST(Pin, ThreeBuysAndASell) {
  expect_values(run("Pin", {4}, one_per_step({buy(1, 1), buy(1, 1), buy(1, 1), sell(1, 1)})),
                {kNone, kNone, kNone, 0.5});
}

TEST(TradeSignAutocorrelation, RunsAndAlternation) {
  expect_values(run("TradeSignAutocorrelation", {3},
                    one_per_step({buy(1, 1), buy(1, 1), buy(1, 1), sell(1, 1), buy(1, 1)})),
                {kNone, kNone, 1, 0, -1});
}

TEST(RollMeasure, BounceGivesASpreadAndATrendDoesNot) {
  // Changes 1, -1, 1, -1: every window of three has c = -8/9.
  const double bounce = 2 * std::sqrt(8.0 / 9.0);
  expect_values(run("RollMeasure", {3},
                    one_per_step({buy(10, 1), sell(11, 1), buy(10, 1), sell(11, 1), buy(10, 1)})),
                {kNone, kNone, kNone, bounce, bounce}, 1e-15);
  expect_values(run("RollMeasure", {3},
                    one_per_step({buy(10, 1), buy(11, 1), buy(12, 1), buy(13, 1), buy(14, 1)})),
                {kNone, kNone, kNone, 0, 0});
}

TEST(AmihudIlliquidity, ZeroSizeTradesRepeatTheLastValueAndKeepThePreviousPrice) {
  const double first = std::log(11.0 / 10.0) / (11.0 * 2.0);
  const double second = std::log(12.0 / 11.0) / (12.0 * 1.0);
  expect_values(run("AmihudIlliquidity", {1},
                    one_per_step({buy(9, 0), buy(10, 1), buy(11, 2), sell(50, 0), buy(12, 1)})),
                {kNone, kNone, first, first, second}, 1e-15);
}

TEST(TradeImbalance, EmptyWindowIsZeroAndAnOverflowedSumRecovers) {
  expect_values(run("TradeImbalance", {2}, one_per_step({buy(1, 0), sell(1, 0), buy(1, 3)})),
                {kNone, 0, 1});
  // Two buys of 1e308 overflow the buy sum; once they have left, the sums
  // must be finite again rather than inf - inf for ever.
  const Values got = run(
      "TradeImbalance", {2},
      one_per_step({buy(1, 1e308), buy(1, 1e308), sell(1, 1), sell(1, 1), sell(1, 1), buy(1, 1)}));
  ASSERT_EQ(got.size(), 6u);
  EXPECT_TRUE(std::isnan(*got[1]));
  expect_values({got[4], got[5]}, {-1, 0});
}

TEST(KylesLambda, EqualSignedSizesGiveZeroAlsoAfterDifferentOnes) {
  IndicatorBox ev = build("KylesLambda", {5});
  ASSERT_TRUE(ev);
  // The first trade only primes the mid. A pivot of 1e6 leaves the shifted
  // sums a variance residue of 3e-5 once only the sizes 0.1 remain.
  const double sizes[] = {1, 1e6, 0.1, 7.7, -0.7, 0.1};
  double mid = 100;
  for (double q : sizes) {
    mid += 0.25;
    (void)feed(*ev, {std::nullopt, mid, {q > 0 ? buy(10, q) : sell(10, -q)}});
  }
  for (int i = 0; i < 40; ++i) {
    mid += i % 2 ? 0.5 : -0.3;
    const std::optional<double> v = feed(*ev, {std::nullopt, mid, {buy(10, 0.1)}});
    if (i >= 3) {
      EXPECT_EQ(v, 0.0) << "trade " << i;
    }
  }
}

TEST(Vpin, AnOversizedTradeFillsWholeBucketsAndLeavesTheRestOpen) {
  // 25 into buckets of 10: two buy-only buckets and 5 left open.
  IndicatorBox ev = build("Vpin", {10, 1});
  ASSERT_TRUE(ev);
  EXPECT_EQ(feed(*ev, {std::nullopt, 100, {buy(1, 25)}}), 1);
  // 5 sold against the open 5 bought: a balanced bucket.
  EXPECT_EQ(feed(*ev, {std::nullopt, 100, {sell(1, 5)}}), 0);
}

TEST(Vpin, CappedTradesLeaveWhatAnUncappedFillWould) {
  // Open bucket 1 of 4; a buy of 4e6 + 2.5 fills it, then buy-only buckets,
  // and leaves (4e6 + 2.5 - 3) mod 4 = 3.5 open.
  IndicatorBox ev = build("Vpin", {4, 2});
  ASSERT_TRUE(ev);
  EXPECT_EQ(feed(*ev, {std::nullopt, 100, {buy(1, 1), buy(1, 4e6 + 2.5)}}), 1);
  // 0.5 sold completes 3.5 / 0.5: imbalance 3, the window holds 4 and 3.
  EXPECT_EQ(feed(*ev, {std::nullopt, 100, {sell(1, 0.5)}}), 7.0 / 8.0);

  // An infinite size fills the open bucket and n more, and leaves none open.
  auto direct = Vpin::create(4, 2);
  ASSERT_TRUE(direct);
  Vpin& v = direct.value();
  EXPECT_EQ(feed(v, {std::nullopt, 100, {sell(1, 2), buy(1, HUGE_VAL)}}), 1);
  EXPECT_EQ(feed(v, {std::nullopt, 100, {sell(1, 3), buy(1, 1)}}), (4.0 + 2.0) / 8.0);
}

TEST(Vpin, BucketsCloseOnRoundedSumsAndEveryTradeEnds) {
  // 0.1 + 0.2 is above 0.3: the bucket closes and the next one starts empty.
  expect_values(run("Vpin", {0.3, 1}, one_per_step({buy(1, 0.1), sell(1, 0.2), buy(1, 0.3)})),
                {kNone, 1.0 / 3.0, 1}, 1e-12);
  // Sizes that never add up evenly, in buckets that are not binary fractions.
  IndicatorBox ev = build("Vpin", {0.7, 3});
  ASSERT_TRUE(ev);
  double q = 0.013;
  for (int i = 0; i < 20000; ++i) {
    q = std::fmod(q * 7.31 + 0.0377, 2.9);
    const std::optional<double> v =
        feed(*ev, {std::nullopt, 100, {i % 3 ? buy(1, q) : sell(1, q)}});
    if (v) {
      ASSERT_TRUE(*v >= 0 && *v <= 1 + 1e-12) << *v << " at trade " << i;
    }
  }
  // n V overflows: an infinite size must still end.
  auto huge = Vpin::create(1e308, 2);
  ASSERT_TRUE(huge);
  (void)feed(huge.value(), {std::nullopt, 100, {buy(1, HUGE_VAL)}});
}

}  // namespace
}  // namespace tolvex::test
