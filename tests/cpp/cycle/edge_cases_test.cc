// The fixed values on zero denominators, the guards against overflow and
// the divergent settings that must not crash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cycle_series.h"

namespace tolvex::testing {
namespace {

std::vector<double> repeat(double x, int count) {
  return std::vector<double>(static_cast<std::size_t>(count), x);
}

// On a constant close every ratio's denominator vanishes (or, in the Pearson
// forms, is rounding residue): each study shows its documented fixed value.
struct Flat {
  const char* name;
  std::vector<double> params;
  double want;
};

class FlatSeries : public ::testing::TestWithParam<Flat> {};

TEST_P(FlatSeries, GivesTheFixedValue) {
  const Flat& f = GetParam();
  // 0.1 does not sum to a multiple of itself, so a mean of the window is
  // not exactly the value.
  const Values got = run(f.name, f.params, repeat(0.1, 120));
  ASSERT_TRUE(got.back().has_value());
  EXPECT_EQ(*got.back(), f.want);
}

INSTANTIATE_TEST_SUITE_P(Cycle, FlatSeries,
                         ::testing::Values(Flat{"CorrelationTrendIndicator", {7}, 0.0},
                                           Flat{"EhlersStochastic", {10}, 0.0},
                                           Flat{"Reflex", {8}, 0.0}, Flat{"Trendflex", {8}, 0.0},
                                           Flat{"EvenBetterSinewave", {40, 10}, 0.0},
                                           Flat{"WavePm", {3, 4}, 0.0},
                                           // no power at any period: the minimum period
                                           Flat{"AutocorrelationPeriodogram", {4, 12}, 4.0}),
                         [](const ::testing::TestParamInfo<Flat>& info) {
                           return std::string(info.param.name);
                         });

TEST(EvenBetterSinewave, StillCloseKeepsTheWaveOfTheDecayingMove) {
  // After a move the high-pass rings down geometrically on a still close.
  // The three-value mean over their root mean square does not depend on
  // how small the swing has become: the wave settles at the decaying
  // mode's ratio. Neither is it cut to 0 once the swing is below the
  // close's resolution (about bar 200), nor does it turn to noise when
  // the squares of the swing underflow (about bar 2200).
  std::vector<double> xs = {100, 103, 99, 104, 98};
  for (int i = 0; i < 3000; ++i) xs.push_back(98);
  const Values got = run("EvenBetterSinewave", {40, 10}, xs);
  for (std::size_t i = 60; i < got.size(); ++i) ASSERT_NEAR(*got[i], -0.9918589107, 1e-8) << i;
}

TEST(EvenBetterSinewave, HugeClosesKeepTheRatio) {
  // Swings near the top of the double range overflow their squares; the
  // ratio itself stays within [-1, 1] and is not 0 or NaN.
  const Values got = run("EvenBetterSinewave", {40, 10}, {0, 1e306, -1e306, 1e306, -1e306});
  for (std::size_t i = 2; i < got.size(); ++i) {
    ASSERT_TRUE(got[i].has_value()) << i;
    EXPECT_FALSE(std::isnan(*got[i])) << i;
    EXPECT_NE(*got[i], 0.0) << i;
  }
}

TEST(CenterOfGravity, WindowSummingToZeroGivesZero) {
  // Windows of (1, -1) sum to 0. Then (-1, 2), newest weighted 1:
  // 1.5 - (2 - 2) / 1 = 1.5; and (2, -1): 1.5 - (-1 + 4) / 1 = -1.5.
  const Values got = run("CenterOfGravity", {2}, {1, -1, 1, -1, 2, -1});
  expect_values(got, {kNone, 0.0, 0.0, 0.0, 1.5, -1.5}, Match{});
}

TEST(CorrelationTrendIndicator, StraightLinesAreOneAndMinusOne) {
  const Values up = run("CorrelationTrendIndicator", {4}, {1, 2, 3, 4, 5});
  const Values down = run("CorrelationTrendIndicator", {4}, {5, 4, 3, 2, 1});
  EXPECT_EQ(up.back(), 1.0);
  EXPECT_EQ(down.back(), -1.0);
}

TEST(AdaptiveLaguerreFilter, EqualMovesKeepTheLastAlpha) {
  // A constant close moves by 0 each step: the move range stays 0, alpha
  // keeps its first value 1 and the filter is the close.
  const Values got = run("AdaptiveLaguerreFilter", {3}, {10, 10, 10, 10});
  expect_values(got, {kNone, kNone, 10.0, 10.0}, Match{});
}

TEST(WavePm, AnOverflowingSwingIsNotFedOn) {
  // The swing 1e200 - (-1e200) squares to infinity: that step gives nothing
  // and the variance stays finite, so later steps keep giving finite values.
  std::vector<double> xs = {1, 2, 1, 2, 1, 2, 1, 2, 1e200, -1e200, 1, 2, 1, 2, 1, 2, 1, 2};
  const Values got = run("WavePm", {1, 2}, xs);
  EXPECT_FALSE(got[8].has_value());
  EXPECT_FALSE(got[9].has_value());
  EXPECT_FALSE(got[10].has_value());
  for (std::size_t i = 11; i < got.size(); ++i) {
    ASSERT_TRUE(got[i].has_value()) << i;
    EXPECT_TRUE(std::isfinite(*got[i])) << i;
  }
}

TEST(RoofingFilter, AnOverflowingHighpassGivesNoValue) {
  // 1e308 - (-1e308) overflows: the step answers nothing rather than an
  // infinite value.
  const Values got = run("RoofingFilter", {2, 3}, {1e308, -1e308});
  expect_values(got, {0.0, kNone}, Match{});
}

// A high-pass of length 1 and a band-pass with cos(4 pi w / n) < 0 have
// unstable coefficients: they run off to infinity and then NaN. Nothing
// may crash, and each step still answers.
TEST(UnstableSettings, RunWithoutCrashing) {
  std::vector<double> xs;
  for (int i = 0; i < 3000; ++i) xs.push_back(i % 3 == 0 ? 1.0 : 2.0);
  for (auto [name, params] : {std::pair<const char*, std::vector<double>>{"HighpassFilter", {1}},
                              {"Decycler", {1}},
                              {"BandpassFilter", {2, 0.3}},
                              {"DecyclerOscillator", {1, 2}}}) {
    const Values got = run(name, params, xs);
    ASSERT_EQ(got.size(), xs.size());
    for (const auto& v : got) ASSERT_TRUE(v.has_value()) << name;
    EXPECT_FALSE(std::isfinite(*got.back())) << name << " was expected to diverge";
  }
}

}  // namespace
}  // namespace tolvex::testing
