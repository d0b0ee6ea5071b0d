// The fixed values of degenerate windows, the steps each type must refuse,
// and small hand-checked cases of the ring-based types.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "harness.h"

namespace tolvex::pairs_test {
namespace {

// A moving stretch, then `flat_x` / `flat_y` (NaN: keep moving) for `n`
// steps. The flat values are not exactly representable sums, so running
// sums and recomputed means both keep residues that the flat window must
// not show.
std::vector<Pair> moving_then_flat(std::size_t n, double flat_x, double flat_y) {
  std::vector<Pair> out;
  for (int i = 0; i < 37; ++i)
    out.push_back({100.0 + 7.3 * std::sin(0.9 * i) + 0.37 * i, 50.0 + 3.1 * std::cos(0.4 * i)});
  for (std::size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i);
    out.push_back({std::isnan(flat_x) ? 101.0 + 2.9 * std::sin(1.3 * k) : flat_x,
                   std::isnan(flat_y) ? 49.0 + 1.7 * std::cos(0.8 * k) : flat_y});
  }
  return out;
}

// Every value of the last `n` steps is `want`, to the bit.
void expect_last(const Series& got, std::size_t n, double want) {
  for (std::size_t i = got.size() - n; i < got.size(); ++i) {
    ASSERT_TRUE(got[i].has_value()) << "index " << i;
    EXPECT_EQ(*got[i], want) << "index " << i;
  }
}

TEST(PairsEdgeCases, FlatWindowsAfterMovementGiveTheirFixedValues) {
  constexpr std::size_t n = 6;
  const double nan = NAN;
  struct Case {
    const char* name;
    std::vector<double> params;
    double flat_x, flat_y;
    double want;
  };
  const std::vector<Case> kCases{
      // A reference that does not move has no beta, no correlation.
      {"Beta", {n}, nan, 0.1, 0.0},
      {"PearsonCorrelation", {n}, nan, 0.1, 0.0},
      {"PearsonCorrelation", {n}, 0.7, nan, 0.0},
      // Changes that do not move: the series rise by the same step.
      {"RollingCovariance", {n}, nan, 0.1, 0.0},
      {"RollingCorrelation", {n}, 0.3, nan, 0.0},
      {"PairwiseBeta", {n}, nan, 0.1, 0.0},
      // Flat spreads: nothing to regress, no reversion.
      {"SpreadAr1Coefficient", {n}, 0.11, 0.0, 0.0},
      {"OuHalfLife", {n}, 0.3, 0.2, 0.0},
      {"SpreadHurst", {8}, 0.3, 0.2, 0.5},
      {"PairSpreadZScore", {3, n}, 0.3, 0.2, 0.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    IndicatorBox e = make(c.name, c.params);
    ASSERT_TRUE(e);
    // From the first windows that hold only flat values: before the sums
    // are next recomputed, residues of the moving values are still there.
    expect_last(run(*e, moving_then_flat(3 * n, c.flat_x, c.flat_y)), 2 * n - 1, c.want);
  }
}

TEST(PairsEdgeCases, FlatReferenceLeavesTheCloseToItsOwnMean) {
  // The close's last four values are 1, 2, 3, 4 (mean 2.5) over a flat
  // reference of 0.1.
  std::vector<Pair> pairs = moving_then_flat(0, 0, 0);
  for (double x : {9.0, 1.0, 2.0, 3.0, 4.0}) pairs.push_back({x, 0.1});
  IndicatorBox alpha = make("Alpha", {4, 0.5});
  IndicatorBox spread = make("BetaNeutralSpread", {4});
  EXPECT_EQ(run(*alpha, pairs).back(), 2.0);
  EXPECT_EQ(run(*spread, pairs).back(), 1.5);
}

TEST(PairsEdgeCases, SpreadBandsOfAFlatSpreadCloseOnIt) {
  IndicatorBox e = make("SpreadBollingerBands", {5, 2});
  const Series got = run(*e, moving_then_flat(10, 0.3, 0.2));
  const double s = 0.3 - 0.2;
  EXPECT_EQ(*got.back(), s);
  EXPECT_EQ(field(*e, "upper"), s);
  EXPECT_EQ(field(*e, "lower"), s);
  EXPECT_EQ(field(*e, "percent_b"), 0.5);
}

TEST(PairsEdgeCases, SpreadBandsThatRoundTogetherPlaceNothing) {
  // Spreads near 1e16 move by 2 (one unit in the last place); a width of
  // a few thousandths vanishes when added to the middle.
  IndicatorBox e = make("SpreadBollingerBands", {4, 0.001});
  for (double s : {1e16, 1e16 + 2, 1e16 + 4, 1e16 + 2, 1e16}) step(*e, {s, 0.0});
  EXPECT_EQ(field(*e, "upper"), field(*e, "lower"));
  EXPECT_EQ(field(*e, "percent_b"), 0.5);
}

TEST(PairsEdgeCases, SelfCorrelationIsOne) {
  for (const char* name : {"PearsonCorrelation", "SpearmanCorrelation", "KendallTau"}) {
    SCOPED_TRACE(name);
    IndicatorBox e = make(name, {5});
    std::vector<Pair> pairs;
    for (double x : {3.1, 7.4, 2.2, 9.9, 5.5, 5.5, 1.0}) pairs.push_back({x, x});
    const Series got = run(*e, pairs);
    EXPECT_TRUE(near(*got[4], 1.0, 1e-15));
    EXPECT_TRUE(near(*got.back(), 1.0, 1e-15));
  }
}

TEST(PairsEdgeCases, RankCorrelationsOfAFlatCloseAreZero) {
  for (const char* name : {"SpearmanCorrelation", "KendallTau"}) {
    SCOPED_TRACE(name);
    IndicatorBox e = make(name, {4});
    const Series got = run(*e, {{2, 1}, {2, 5}, {2, 3}, {2, 4}, {2, 0}});
    EXPECT_EQ(got[3], 0.0);
    EXPECT_EQ(got[4], 0.0);
  }
}

TEST(PairsEdgeCases, DistanceSsdNormalisesToTheOldestPair) {
  // Hand-checked: the oldest reference is 0 (value 0), then with the
  // oldest pair (2, 1): 0 + (3/2 - 2)^2 + (4/2 - 3)^2 = 1.25.
  IndicatorBox e = make("DistanceSsd", {3});
  const Series got = run(*e, {{1, 0}, {2, 1}, {3, 2}, {4, 3}});
  EXPECT_EQ(got[2], 0.0);
  EXPECT_EQ(got[3], 1.25);
}

TEST(PairsEdgeCases, OuHalfLifeOfRevertingAndTrendingSpreads) {
  // Hand-checked: levels 0, 4, 2 against changes 4, -2, 1 give
  // cov -4 and var 8/3, so lambda = -1.5 and the half-life ln 2 / 1.5.
  IndicatorBox reverting = make("OuHalfLife", {4});
  EXPECT_TRUE(
      near(*run(*reverting, {{0, 0}, {4, 0}, {2, 0}, {3, 0}}).back(), std::numbers::ln2 / 1.5));
  // A spread that doubles moves away from its mean: no half-life.
  IndicatorBox trending = make("OuHalfLife", {5});
  EXPECT_EQ(run(*trending, {{1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}}).back(), 0.0);
}

TEST(PairsEdgeCases, SpreadHurstOfPeriodEightUsesLagsOneAndTwo) {
  // An alternating spread: MSD(1) = 1, MSD(2) = 0, and lag 3 (MSD 1) would
  // make a second point with slope 0. Lags 1 and 2 leave one point: 0.5.
  IndicatorBox e = make("SpreadHurst", {8});
  EXPECT_EQ(run(*e, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}}).back(), 0.5);
}

TEST(PairsEdgeCases, InformationShareOfAReferenceEqualToTheClose) {
  IndicatorBox e = make("HasbrouckInformationShare", {6});
  std::vector<Pair> pairs;
  for (int i = 0; i < 12; ++i) {
    const double x = 100 + 5 * std::sin(0.8 * i);
    pairs.push_back({x, x});
  }
  const Series got = run(*e, pairs);
  EXPECT_EQ(test_support::first_value(got), 7);
  expect_last(got, 5, 0.5);
}

TEST(PairsEdgeCases, RegressionsOnAConstantCloseAreSingular) {
  // 12345.67 is not a sum the normal matrices hold exactly: they come out
  // singular only up to rounding, well above the pivot threshold.
  std::vector<Pair> pairs;
  for (int i = 0; i < 30; ++i) pairs.push_back({12345.67, 50 + 4 * std::sin(0.7 * i)});
  IndicatorBox granger = make("GrangerCausality", {11, 2});
  expect_last(run(*granger, pairs), 20, 0.0);
  IndicatorBox coint = make("Cointegration", {12, 2});
  expect_last(run(*coint, pairs), 19, 0.0);
  EXPECT_EQ(field(*coint, "spread"), 0.0);
  EXPECT_EQ(field(*coint, "adf_stat"), 0.0);
}

TEST(PairsEdgeCases, PivotsBelowTheAbsoluteThresholdAreSingular) {
  // Nothing here is exactly flat, so only the pivot test can give the fixed
  // values. A solver that is blind to scale (least squares by
  // decomposition, a pivot threshold relative to the matrix) fits these: F
  // near 0.35, and a finite ADF statistic.
  std::vector<Pair> granger_pairs;
  std::vector<Pair> coint_pairs;
  for (int i = 0; i < 12; ++i) {
    // Closes that move by 1e-7: the lagged close's pivot is about 1e-13.
    granger_pairs.push_back({1 + 1e-7 * ((i * 3) % 5), 10.0 + (i * 7) % 4});
    // A close 2 * reference + 3 up to 3e-8: residuals whose squares sum to
    // about 1e-15.
    const double y = 50 + 0.5 * (i % 7) + 0.1 * i;
    coint_pairs.push_back({2 * y + 3 + 1e-8 * ((i * 5) % 7 - 3), y});
  }
  IndicatorBox granger = make("GrangerCausality", {12, 1});
  EXPECT_EQ(run(*granger, granger_pairs).back(), 0.0);
  IndicatorBox coint = make("Cointegration", {12, 1});
  ASSERT_TRUE(run(*coint, coint_pairs).back().has_value());
  EXPECT_TRUE(near(field(*coint, "hedge_ratio"), 2.0, 1e-7));
  EXPECT_EQ(field(*coint, "adf_stat"), 0.0);
}

TEST(PairsEdgeCases, KalmanStartsFromZeroGain) {
  IndicatorBox e = make("KalmanHedgeRatio", {0.01, 0.5});
  EXPECT_EQ(step(*e, {103.5, 51.0}), 0.0);
  EXPECT_EQ(field(*e, "intercept"), 0.0);
  EXPECT_EQ(field(*e, "spread"), 103.5);
}

// The same series with and without the steps a type must refuse: no value on
// them, and every later value and field as if they had not been there.
void expect_ignored(const char* name, const std::vector<double>& params,
                    const std::vector<Pair>& refused) {
  SCOPED_TRACE(name);
  std::vector<Pair> clean;
  for (int i = 0; i < 30; ++i)
    clean.push_back({100 + 6 * std::sin(0.7 * i) + i, 40 + 3 * std::cos(0.5 * i)});
  std::vector<Pair> dirty = clean;
  dirty.insert(dirty.begin() + 20, refused.begin(), refused.end());
  IndicatorBox a = make(name, params);
  IndicatorBox b = make(name, params);
  std::vector<OutputList> want_fields, got_fields;
  Series want, got;
  for (const Pair& p : clean) {
    want.push_back(step(*a, p));
    want_fields.push_back(a->fields());
  }
  for (const Pair& p : dirty) {
    got.push_back(step(*b, p));
    got_fields.push_back(b->fields());
  }
  for (std::size_t k = 0; k < refused.size(); ++k) EXPECT_FALSE(got[20 + k]) << "refused " << k;
  got.erase(got.begin() + 20, got.begin() + 20 + static_cast<long>(refused.size()));
  got_fields.erase(got_fields.begin() + 20,
                   got_fields.begin() + 20 + static_cast<long>(refused.size()));
  test_support::expect_values(got, want, {});
  for (std::size_t i = 20; i < want.size(); ++i)
    for (std::size_t k = 0; k < want_fields[i].size(); ++k)
      EXPECT_EQ(got_fields[i][k].value, want_fields[i][k].value) << "index " << i;
}

TEST(PairsEdgeCases, StricterInputRules) {
  // Log prices need both prices positive.
  expect_ignored("PairSpreadZScore", {5, 4}, {{0.0, 40}, {100, -1}, {-3, 40}, {100, 0.0}});
  // A zero or subnormal reference, and a ratio that overflows: an infinity
  // in the RSI's averages would stay there for ever.
  expect_ignored("RelativeStrengthAB", {5, 4}, {{100, 0.0}, {100, 4e-320}, {1e300, 1e-10}});
  // A step whose y squared overflows makes the gain NaN: refused, where it
  // would leave the state NaN for ever. (P's diagonal is 9 by then.)
  expect_ignored("KalmanHedgeRatio", {0.9, 1}, {{100, 1e308}, {100, -1.7e308}});
}

}  // namespace
}  // namespace tolvex::pairs_test
