// Values of every bar-based volume type over one small series that holds an
// up bar, a down bar, a bar without range (H = L) and a bar without volume,
// so each type's fixed results on zero denominators are on the path.
//
// Expected values: tests/cpp/volume/volume_model.py, an independent model
// that recomputes every window from scratch (no running sums), in the same
// association as the definitions; the hand checks beside some rows confirm
// it. Compared to 1e-12 relative.
#include <gtest/gtest.h>

#include <vector>

#include "series.h"

namespace tolvex::testing {
namespace {

const std::vector<Candle> kBars = {
    bar(10.0, 11.0, 9.0, 10.5, 100.0),  bar(10.5, 12.0, 10.0, 11.5, 150.0),
    bar(11.5, 11.8, 10.2, 10.4, 120.0), bar(10.4, 10.4, 10.4, 10.4, 80.0),
    bar(10.4, 11.0, 9.8, 10.9, 0.0),    bar(10.9, 12.5, 10.7, 12.2, 200.0),
    bar(12.2, 12.3, 11.1, 11.3, 90.0),  bar(11.3, 11.6, 10.9, 11.5, 110.0),
};

struct Case {
  const char* name;
  std::vector<double> params;
  Values want;
};

// clang-format off
const Case kCases[] = {
    // Hand: +150, -120, unchanged close, up on zero volume, +200, -90, +110.
    {"Obv", {}, {0.0, 150.0, 30.0, 30.0, 30.0, 230.0, 140.0, 250.0}},
    // Hand: bar 1 adds 100 * (1.5 - 0.5) / 2 = 50; the H = L bar adds 0.
    {"Adl", {}, {50.0, 125.0, 35.00000000000013, 35.00000000000013, 35.00000000000013, 168.33333333333331, 108.33333333333346, 186.9047619047621}},
    {"VolumePriceTrend", {}, {0.0, 14.285714285714286, 2.807453416149073, 2.807453416149073, 2.807453416149073, 26.660664425323365, 20.021320163028292, 21.96822281789554}},
    {"Nvi", {}, {1000.0, 1000.0, 904.3478260869565, 904.3478260869565, 947.8260869565217, 947.8260869565217, 877.904490377762, 877.904490377762}},
    {"Pvi", {}, {1000.0, 1095.2380952380952, 1095.2380952380952, 1095.2380952380952, 1095.2380952380952, 1225.8628221930971, 1225.8628221930971, 1247.559509311559}},
    // Hand: bar 2 adds 11.5 - min(10, 10.5) = 1.5; bar 3 adds 10.4 - max(11.8, 11.5) = -1.4.
    {"Wad", {}, {kNone, 1.5, 0.09999999999999964, 0.09999999999999964, 1.1999999999999993, 2.6999999999999993, 1.6999999999999993, 2.299999999999999}},
    // The unchanged bar 4 keeps the falling direction: -80.
    {"TradeVolumeIndex", {0.5}, {kNone, 150.0, 30.0, -50.0, -50.0, 150.0, 60.0, -50.0}},
    {"IntradayIntensity", {}, {50.0, 75.0, -89.99999999999987, 0.0, 0.0, 133.3333333333332, -59.999999999999865, 78.57142857142865}},
    {"MarketFacilitationIndex", {}, {0.02, 0.013333333333333334, 0.013333333333333345, 0.0, kNone, 0.009000000000000003, 0.013333333333333345, 0.006363636363636357}},
    {"Vwap", {}, {10.166666666666666, 10.766666666666666, 10.777477477477476, 10.710370370370368, 10.710370370370368, 11.045641025641025, 11.109009009009009, 11.138039215686273}},
    {"AnchoredVwap", {}, {10.166666666666666, 10.766666666666666, 10.777477477477476, 10.710370370370368, 10.710370370370368, 11.045641025641025, 11.109009009009009, 11.138039215686273}},
    {"RollingVwap", {3}, {kNone, kNone, 10.777477477477476, 10.865714285714287, 10.64, 11.4, 11.727586206896552, 11.619166666666667}},
    // Bar 5: only falling typical prices carry flow (the rise traded nothing): 0.
    {"Mfi", {3}, {kNone, kNone, kNone, 44.044175650801996, 0.0, 73.93483709273183, 69.39135548368127, 50.77816825647278}},
    {"ChaikinMoneyFlow", {3}, {kNone, kNone, 0.09459459459459495, -0.04285714285714249, -0.44999999999999934, 0.4761904761904757, 0.25287356321839083, 0.37976190476190497}},
    {"ChaikinOscillator", {2, 3}, {kNone, kNone, -17.499999999999957, -11.666666666666636, -6.805555555555536, 18.495370370370352, 6.547067901234584, 15.468566284538554}},
    {"Kvo", {2, 3}, {kNone, kNone, kNone, -5611.11111111111, -1074.0740740740744, 2706.790123456787, -2031.9958847736616, -3317.4345641938235}},
    {"TwiggsMoneyFlow", {3}, {kNone, kNone, kNone, -0.04285714285714249, -0.04285714285714249, 0.35624999999999984, 0.07474518686296747, 0.2892090972632942}},
    {"Vzo", {3}, {kNone, kNone, kNone, 8.571428571428571, 8.571428571428571, 79.35483870967742, 5.7034220532319395, 52.94117647058824}},
    {"DemandIndex", {3}, {kNone, kNone, kNone, -33.57461571357037, -33.57461571357037, 76.34234991832182, 27.906247203948652, 5.995153227645056}},
    {"ForceIndex", {3}, {kNone, kNone, kNone, 6.000000000000019, 3.0000000000000093, 131.4999999999999, 25.250000000000007, 23.624999999999964}},
    {"EaseOfMovement", {3}, {kNone, kNone, kNone, 444444.44444444444, 0.0, 359999.99999999994, 404444.44444444426, 308989.8989898991}},
    {"Tsv", {3}, {kNone, kNone, kNone, 18.000000000000057, -131.99999999999994, 259.9999999999998, 178.9999999999999, 200.9999999999998}},
    {"VolumeOscillator", {2, 3}, {kNone, kNone, 9.459459459459465, -14.28571428571429, -40.0, 7.142857142857149, 49.99999999999999, -25.000000000000007}},
    // Hand: bar 4 (no range, volume 80 below 150 and 120) is 1; bar 6
    // (range x volume 360 over 0 and 0, volume per range 111 over 0) is 4.
    {"BetterVolume", {3}, {kNone, kNone, 0.0, 1.0, 1.0, 4.0, 0.0, 2.0}},
};
// clang-format on

TEST(VolumeValues, MatchTheModel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test_support::expect_values(run(c.name, c.params, kBars), c.want,
                                {.tol = 1e-12, .relative = true, .zero_sign = false});
  }
}

// The two box studies publish their fields; the value is the first field.
TEST(VolumeValues, BoxFieldsMatchTheModel) {
  struct Box {
    const char* name;
    std::vector<std::string_view> names;
    std::vector<std::vector<double>> want;  // from bar 3 on
  };
  const Box boxes[] = {
      {"CandleVolume",
       {"body", "width"},
       {{-1.0999999999999996, 0.972972972972973},
        {0.0, 0.6857142857142857},
        {0.5, 0.0},
        {1.299999999999999, 2.142857142857143},
        {-0.8999999999999986, 0.9310344827586207},
        {0.1999999999999993, 0.825}}},
      {"Equivolume",
       {"height", "width"},
       {{1.6000000000000014, 0.972972972972973},
        {0.0, 0.6857142857142857},
        {1.1999999999999993, 0.0},
        {1.8000000000000007, 2.142857142857143},
        {1.200000000000001, 0.9310344827586207},
        {0.6999999999999993, 0.825}}},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    IndicatorBox ev = build(b.name, {3});
    ASSERT_TRUE(ev);
    for (std::size_t i = 0; i < kBars.size(); ++i) {
      const std::optional<double> v = test_support::step(*ev, kBars[i]);
      if (i < 2) {
        EXPECT_FALSE(v);
        EXPECT_TRUE(ev->fields().empty());
        continue;
      }
      const OutputList f = ev->fields();
      ASSERT_EQ(test_support::output_names(f), b.names);
      const std::vector<double>& want = b.want[i - 2];
      EXPECT_TRUE(test_support::near(f[0].value, want[0], 1e-12)) << "bar " << i + 1;
      EXPECT_TRUE(test_support::near(f[1].value, want[1], 1e-12)) << "bar " << i + 1;
      ASSERT_TRUE(v);
      EXPECT_EQ(*v, f[0].value);
    }
  }
}

// The 13-bar mean needs 13 line values, and the line starts on bar 2.
// Zig-zag closes with a half-point wick; expected from the same model.
TEST(VolumeValues, AdOscillatorStartsOnBar14) {
  std::vector<Candle> bars;
  for (double c : {10.0, 11.0, 10.5, 12.0, 11.0, 11.0, 13.0, 12.5, 12.0, 14.0, 13.0, 15.0, 14.5,
                   16.0, 15.0, 17.0})
    bars.push_back(bar(c, c + 0.5, c - 0.5, c, 10.0));
  Values want(13, kNone);
  want.insert(want.end(), {3.269230769230769, 1.9615384615384617, 3.4615384615384617});
  test_support::expect_values(run("AdOscillator", {}, bars), want,
                              {.tol = 1e-12, .relative = true, .zero_sign = false});
}

// The pressure averages step as fma(alpha, x, (1 - alpha) * avg), the
// rounding of every EMA in the library. On this series the unfused
// alpha * x + (1 - alpha) * avg ends one ulp away, at -11.372297473059568,
// so the last value is compared exactly. Expected from the same model,
// using an exactly rounded fused multiply-add.
TEST(VolumeValues, DemandIndexPressuresRoundAsTheLibraryEma) {
  const std::vector<Candle> bars = {
      bar(10.0, 10.9, 9.9, 10.5, 100.0), bar(10.5, 10.6, 10.1, 10.3, 100.0),
      bar(10.3, 10.5, 9.4, 9.9, 500.0), bar(9.9, 10.2, 9.0, 9.4, 300.0),
      bar(9.4, 10.0, 9.2, 10.0, 100.0)};
  const Values got = run("DemandIndex", {2}, bars);
  ASSERT_EQ(got.size(), 5u);
  ASSERT_TRUE(got[4]);
  EXPECT_EQ(*got[4], -11.372297473059556);
}

}  // namespace
}  // namespace tolvex::testing
