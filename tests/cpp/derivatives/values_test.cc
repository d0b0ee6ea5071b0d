// Values of the derivatives types over small hand-checked ticks and series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "ticks.h"

namespace tolvex::deriv_test {
namespace {

// The same tick through every tick type. Expected values by hand from the
// members of tick(): mark 102, index 100, futures 105, open interest 500,
// long 300 / short 200, taker buy 150 / sell 50, liquidations 30 / 10.
struct OneTick {
  std::string_view name;
  std::vector<double> params;
  DerivativesTick tick;
  std::optional<double> want;
};

DerivativesTick quiet_sellers() {
  DerivativesTick t = tick();
  t.short_size = 0;
  t.taker_sell_volume = 0;
  return t;
}

DerivativesTick no_takers() {
  DerivativesTick t = tick();
  t.taker_buy_volume = 0;
  t.taker_sell_volume = 0;
  return t;
}

TEST(DerivativesValues, OneTickThroughEachType) {
  const OneTick cases[] = {
      {"FundingRate", {}, tick(), 0.0002},
      {"FundingImpliedApr", {1095}, tick(), 0.219},
      {"FundingImpliedApr", {1095}, funding(0.0001), 0.1095},
      {"FundingBasis", {}, tick(), 0.02},
      {"PerpetualPremiumIndex", {}, tick(), 0.02},
      {"TermStructureBasis", {}, tick(), 0.05},
      {"CalendarSpread", {}, tick(), 3.0 / 102.0},
      {"LongShortRatio", {}, tick(), 1.5},
      {"TakerBuySellRatio", {}, tick(), 3},
      {"OiToVolumeRatio", {}, tick(), 2.5},
      {"OIWeighted", {}, tick(), 102},
      {"LiquidationFeatures", {}, tick(), 30},
      {"OpenInterestDelta", {}, tick(), kNone},
      // Zero denominators give 0, not an infinity.
      {"LongShortRatio", {}, quiet_sellers(), 0},
      {"TakerBuySellRatio", {}, quiet_sellers(), 0},
      {"OiToVolumeRatio", {}, quiet_sellers(), 500.0 / 150.0},
      {"TakerBuySellRatio", {}, no_takers(), 0},
      {"OiToVolumeRatio", {}, no_takers(), 0},
  };
  for (const OneTick& c : cases) {
    IndicatorBox e = make(c.name, c.params);
    ASSERT_TRUE(e) << c.name;
    const std::optional<double> got = step(*e, c.tick);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
    if (c.want) {
      EXPECT_NEAR(*got, *c.want, 1e-15 * std::fabs(*c.want)) << c.name;
    }
  }
}

// Series of ticks; kNone in `steps` is a step without a tick. Expected
// values by hand unless noted.
struct Series {
  std::string_view name;
  std::vector<double> params;
  std::vector<TickStep> steps;
  Values want;
  double tol = 0;            // absolute; 0 asks for the exact value
  bool exact_zeros = false;  // an expected 0 must come out exactly
};

std::vector<TickStep> rates(const std::vector<double>& xs) {
  std::vector<TickStep> out;
  for (double x : xs) out.push_back(funding(x));
  return out;
}

// The funding series of expected_values.py: a scrambled saw of whole basis
// points, then a flat run.
std::vector<double> saw_then_flat() {
  std::vector<double> xs;
  for (int i = 0; i < 24; ++i) xs.push_back(((i * 37) % 17 - 8) * 1e-4);
  for (int i = 0; i < 12; ++i) xs.push_back(0.0003);
  return xs;
}

void expect_series(const Series& s) {
  const Values got = run(s.name, s.params, s.steps);
  ASSERT_EQ(got.size(), s.want.size()) << s.name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].has_value(), s.want[i].has_value()) << s.name << " step " << i;
    if (!got[i]) continue;
    if (s.tol == 0 || (s.exact_zeros && *s.want[i] == 0))
      EXPECT_EQ(*got[i], *s.want[i]) << s.name << " step " << i;
    else
      EXPECT_NEAR(*got[i], *s.want[i], s.tol) << s.name << " step " << i;
  }
}

TEST(DerivativesValues, FundingWindows) {
  const Series cases[] = {
      {"FundingRateMean", {3}, rates({1, 2, 3, 4}), {kNone, kNone, 2, 3}},
      // The leaving rate is subtracted before the exact re-sum, so the
      // small rate after a huge one survives.
      {"FundingRateMean", {1}, rates({1e16, 1, 0.5}), {1e16, 1, 0.5}},
      // From expected_values.py (exact rational means and z-scores).
      {"FundingRateMean",
       {5},
       rates(saw_then_flat()),
       {kNone,
        kNone,
        kNone,
        kNone,
        -0.0002,
        0.0001,
        6e-05,
        2e-05,
        -2e-05,
        -6e-05,
        -0.0001,
        0.0002,
        0.00015999999999999999,
        0.00011999999999999999,
        7.999999999999999e-05,
        3.9999999999999996e-05,
        0.0,
        -3.9999999999999996e-05,
        -7.999999999999999e-05,
        -0.00011999999999999999,
        -0.00015999999999999999,
        -0.0002,
        0.0001,
        6e-05,
        0.00015999999999999999,
        0.00019999999999999998,
        0.00017999999999999998,
        9.999999999999998e-05,
        0.0003,
        0.0003,
        0.0003,
        0.0003,
        0.0003,
        0.0003,
        0.0003,
        0.0003},
       1e-17},
      {"FundingRateZScore",
       {5},
       rates(saw_then_flat()),
       {kNone,
        kNone,
        kNone,
        kNone,
        1.4142135623730951,
        1.414213562373095,
        -1.5697655310668526,
        -0.8211649813560638,
        -0.15641237740115502,
        0.537025050101818,
        1.4142135623730951,
        1.4142135623730951,
        -1.5697655310668523,
        -0.8211649813560638,
        -0.156412377401155,
        0.5370250501018179,
        1.4142135623730951,
        -1.5697655310668523,
        -0.8211649813560638,
        -0.15641237740115504,
        0.5370250501018179,
        1.4142135623730951,
        1.414213562373095,
        -1.5697655310668526,
        0.2968661253879898,
        0.21128856368212912,
        0.25724787771376323,
        0.5,
        0.0,
        0.0,
        0.0,
        0.0,
        0.0,
        0.0,
        0.0,
        0.0},
       1e-9,
       true},
      // A flat window is exactly 0 even where the shifted sums still hold a
      // residue of the move (about 7e-9 here without the flat check).
      {"FundingRateZScore",
       {4},
       rates({0.0007, 0.00013, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001,
              0.0001}),
       {kNone, kNone, kNone, -0.6157854703432133, -0.5773502691896257, 0, 0, 0, 0, 0, 0},
       1e-9,
       true},
  };
  for (const Series& s : cases) expect_series(s);
}

TEST(DerivativesValues, OpenInterestChanges) {
  const Series cases[] = {
      {"OpenInterestMomentum", {2}, {oi(100), oi(110), oi(120)}, {kNone, kNone, 20}},
      // The windows count ticks: the step without one is skipped, so 132
      // is compared with 110, two ticks back.
      {"OpenInterestMomentum",
       {2},
       {oi(100), oi(110), oi(120), kNone, oi(132)},
       {kNone, kNone, 20, kNone, 20}},
      {"OpenInterestMomentum", {2}, {oi(0), oi(50), oi(60), oi(75)}, {kNone, kNone, 0, 50}},
      {"OpenInterestDelta", {}, {oi(100), kNone, oi(130), oi(125)}, {kNone, kNone, 30, -5}},
      {"OIPriceDivergence", {1}, {oi(100, 50), oi(110, 55)}, {kNone, 0}},
      {"OIPriceDivergence", {1}, {oi(100, 50), oi(110, 55), oi(121, 55)}, {kNone, 0, 0.1}, 1e-15},
      // No open interest n ticks back: its change counts as 0.
      {"OIPriceDivergence", {1}, {oi(0, 50), oi(10, 55)}, {kNone, -0.1}, 1e-15},
      // Compared with the oldest pair, n = 2 ticks back: 0.3 - 0.2.
      {"OIPriceDivergence",
       {2},
       {oi(100, 50), oi(150, 40), oi(130, 60)},
       {kNone, kNone, 0.1},
       1e-15},
      // The mark price while no open interest has been seen, then the
      // weighted mean over every tick: (2 * 100 + 1 * 130) / 3.
      {"OIWeighted",
       {},
       {oi(0, 50), oi(0, 60), oi(2, 100), kNone, oi(1, 130), oi(0, 1)},
       {50, 60, 100, kNone, 110, 110}},
  };
  for (const Series& s : cases) expect_series(s);
}

TEST(DerivativesValues, LiquidationFeaturesPublishesAllFive) {
  struct Case {
    double long_liq, short_liq;
    double want[5];  // long, short, net, total, imbalance
  };
  const Case cases[] = {
      {30, 10, {30, 10, 20, 40, 0.5}},
      {0, 10, {0, 10, -10, 10, -1}},
      {0, 0, {0, 0, 0, 0, 0}},
  };
  IndicatorBox e = make("LiquidationFeatures", {});
  ASSERT_TRUE(e);
  const char* names[] = {"long", "short", "net", "total", "imbalance"};
  for (const Case& c : cases) {
    DerivativesTick t = tick();
    t.long_liquidation = c.long_liq;
    t.short_liquidation = c.short_liq;
    ASSERT_EQ(step(*e, t), c.want[0]);
    const OutputList out = e->fields();
    ASSERT_EQ(out.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(out[k].name, names[k]);
      EXPECT_EQ(out[k].value, c.want[k]) << names[k] << " of " << c.long_liq << "/" << c.short_liq;
    }
  }
}

// The close over the reference; the derivatives tick plays no part.
TEST(DerivativesValues, EstimatedLeverageRatioReadsReferenceAndClose) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    std::optional<double> reference;
    double close;
    std::optional<double> want;
  };
  const Case cases[] = {
      {25, 50, 2},       {0, 50, 0},         {-5, 50, 0},
      {-0.0, 50, 0},     {kNone, 50, kNone}, {kNaN, 50, kNone},
      {kInf, 50, kNone}, {25, kNaN, kNone},  {25, -kInf, kNone},
  };
  IndicatorBox e = make("EstimatedLeverageRatio", {});
  ASSERT_TRUE(e);
  for (const Case& c : cases) {
    for (const TickStep& t : {TickStep(), TickStep(tick())}) {
      const std::optional<double> got = step(*e, t, c.reference, c.close);
      ASSERT_EQ(got.has_value(), c.want.has_value()) << c.close;
      if (c.want) {
        EXPECT_EQ(*got, *c.want) << c.close;
      }
    }
  }
}

}  // namespace
}  // namespace tolvex::deriv_test
