// Values of every cycle study on one series, against the independent model
// in reference_values.py (its printout is the source of each table row).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "cycle_series.h"

namespace tolvex::testing {
namespace {

// A 15-bar cycle on a slow rise, with a little jitter so that no two steps
// repeat (series() in reference_values.py).
std::vector<double> sample(int count) {
  std::vector<double> xs;
  for (int i = 0; i < count; ++i)
    xs.push_back(100 + 10 * std::sin(2 * 3.141592653589793 * i / 15) + 0.5 * i +
                 ((i * 7) % 5 - 2) * 0.3);
  return xs;
}

struct Case {
  const char* name;
  std::vector<double> params;
  int first;                                 // index of the first value
  std::vector<std::pair<int, double>> want;  // (index, value)
};

class SeriesValues : public ::testing::TestWithParam<Case> {};

TEST_P(SeriesValues, MatchTheModel) {
  const Case& c = GetParam();
  const Values got = run(c.name, c.params, sample(80));
  ASSERT_EQ(got.size(), 80u);
  EXPECT_EQ(first_value(got), c.first);
  for (auto [i, v] : c.want) {
    ASSERT_TRUE(got[i].has_value()) << "step " << i;
    EXPECT_NEAR(*got[i], v, 1e-12 * std::max(1.0, std::fabs(v))) << c.name << " step " << i;
  }
  // Once a study has given a value it gives one on every clean step.
  for (std::size_t i = static_cast<std::size_t>(std::max(c.first, 0)); i < got.size(); ++i)
    EXPECT_TRUE(got[i].has_value()) << c.name << " step " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, SeriesValues,
    ::testing::Values(
        // The recursive filters yield from the first close; the high-pass and
        // band-pass are 0 until two earlier closes exist.
        Case{"HighpassFilter",
             {10},
             0,
             {{0, 0},
              {1, 0},
              {2, -0.46802163992005125},
              {3, -2.4444853108118747},
              {10, -2.9544546203655475},
              {40, -2.628253901857931}}},
        Case{"Decycler",
             {10},
             0,
             {{0, 99.400000000000006},
              {1, 104.567366430758},
              {2, 109.49946989469399},
              {40, 113.36799986401356}}},
        Case{"DecyclerOscillator",
             {10, 30},
             0,
             {{0, 0},
              {2, -0.14149153870381781},
              {3, -1.0198272915521045},
              {40, -7.245047251089531}}},
        Case{"RoofingFilter",
             {10, 48},
             0,
             {{0, 0},
              {1, 4.849512583095823},
              {2, 7.2986793235183125},
              {3, 8.6634700505748796},
              {40, -0.26849785792919345}}},
        Case{"BandpassFilter",
             {20, 0.3},
             0,
             {{0, 0},
              {1, 0},
              {2, 0.83181065725694758},
              {3, 1.9761042916041109},
              {40, -0.81462995800529647}}},
        // Six seeding closes, then the recursion from the seventh (index 6).
        Case{"InstantaneousTrendline",
             {20},
             0,
             {{0, 99.400000000000006},
              {1, 101.983683215379},
              {5, 111.44031427704034},
              {6, 111.75384010867167},
              {7, 111.58471778574518},
              {40, 120.39005447295318}}},
        Case{"CyberneticCycle",
             {10},
             0,
             {{0, 0},
              {1, 2.583683215378997},
              {2, 3.6466183138085579},
              {3, -1.7768403302231546},
              {4, -0.40805997901600799},
              {40, -7.3114030244009109}}},
        // The first normalised value is a / sqrt(0.04 a^2) = -5 or 5.
        Case{"Reflex", {8}, 8, {{8, -5}, {9, -3.3678473132598463}, {40, -1.2379909457930549}}},
        Case{"Trendflex", {8}, 8, {{8, -5}, {9, -4.6053085298018104}, {40, -1.2698298169879658}}},
        Case{"CenterOfGravity",
             {10},
             9,
             {{9, -0.021829473302147129}, {10, -0.1018195810724043}, {40, -0.089181177299520797}}},
        Case{"CorrelationTrendIndicator",
             {10},
             9,
             {{9, -0.17452280567914502}, {10, -0.71439646523413813}, {40, -0.71439646523413747}}},
        Case{"EhlersStochastic",
             {10},
             9,
             {{9, -0.86384396525622686}, {10, -0.93192198262811343}, {40, -0.68660077662681651}}},
        Case{"AdaptiveLaguerreFilter",
             {5},
             4,
             {{4, 109.16438559856776}, {5, 110.62907086152853}, {40, 124.62021427874645}}},
        // max(50, 2n) closes.
        Case{"EmpiricalModeDecomposition",
             {10, 0.5},
             49,
             {{49, 0.55553907735396646}, {50, 0.41979441181900246}, {79, 0.57111247894209949}}},
        Case{"EvenBetterSinewave",
             {40, 10},
             2,
             {{2, 0.80053550622240643}, {3, 0.97567953928038975}, {40, 0.61782698240892886}}},
        // b + 2a - 1 closes.
        Case{"WavePm",
             {3, 4},
             8,
             {{8, 24.439182328399692}, {9, 33.424166465949554}, {40, 42.209924687948202}}},
        Case{"AutocorrelationPeriodogram",
             {4, 12},
             14,
             {{14, 11.577607648626156},
              {15, 11.583117649879645},
              {40, 11.557075382803543},
              {79, 11.196771818319487}}},
        // The Hilbert studies: the core first runs its period step on the
        // 22nd close; all but the phasor wait for the 50th.
        Case{"HilbertDominantCycle",
             {},
             49,
             {{49, 15.965173930250238}, {50, 15.785859055430073}, {79, 15.618416740616826}}},
        Case{"AdaptiveCycle", {}, 49, {{49, 8}, {50, 8}, {79, 8}}},
        Case{"HtDcPhase",
             {},
             49,
             {{49, 100.77054457579311}, {50, 122.44734455166889}, {79, 101.27117508676979}}},
        Case{"SineWave",
             {},
             49,
             {{49, 0.98238345255356807}, {50, 0.84388487380662847}, {79, 0.98071311292172036}}},
        Case{"HtPhasor",
             {},
             21,
             {{21, 6.0877431208251345}, {22, 6.9513727253809412}, {79, 4.7818656825316523}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HtPhasor, PublishesInphaseThenQuadrature) {
  IndicatorBox ev = build("HtPhasor", {});
  ASSERT_TRUE(ev);
  const std::vector<double> xs = sample(23);
  for (int i = 0; i < 22; ++i) test_support::step(*ev, test_support::flat_bar(xs[i]));
  const OutputList out = ev->fields();
  ASSERT_EQ(test_support::output_names(out),
            (std::vector<std::string_view>{"inphase", "quadrature"}));
  EXPECT_NEAR(out[0].value, 6.0877431208251345, 1e-12);
  EXPECT_NEAR(out[1].value, 1.6583797307649859, 1e-12);
}

// The trend state runs from the 22nd close, well before the first value:
// on a pure 20-bar cycle the mode switches between trend and cycle, as
// hilbert() in reference_values.py gives for steps 49 .. 119.
TEST(HtTrendMode, FollowsTheModelThroughCycleAndTrend) {
  std::vector<double> xs;
  for (int i = 0; i < 120; ++i) xs.push_back(100 + 5 * std::sin(2 * 3.141592653589793 * i / 20));
  const std::string want =
      "10001111111000111111100011111110001111111000111111100011111110001111111";
  const Values got = run("HtTrendMode", {}, xs);
  EXPECT_EQ(first_value(got), 49);
  std::string modes;
  for (std::size_t i = 49; i < got.size(); ++i)
    modes += got[i] ? (*got[i] == 1 ? '1' : *got[i] == 0 ? '0' : '?') : '.';
  EXPECT_EQ(modes, want);
}

}  // namespace
}  // namespace tolvex::testing
