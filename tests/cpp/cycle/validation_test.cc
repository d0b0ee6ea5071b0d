// Construction rules of the cycle studies, in their checking order, as the
// registry renders them.
#include <gtest/gtest.h>

#include <string>

#include "cycle_series.h"
#include "indicators/cycle/autocorrelation_periodogram.h"
#include "indicators/cycle/decycler_oscillator.h"
#include "indicators/cycle/even_better_sinewave.h"
#include "indicators/cycle/roofing_filter.h"

namespace tolvex::testing {
namespace {

constexpr const char* kZero = "period must be greater than zero";
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
constexpr const char* kBandwidth = "invalid parameter: bandpass bandwidth must be in (0, 1)";
constexpr const char* kFraction = "invalid period: fraction must be in (0, 1]";
constexpr const char* kLpHp = "invalid period: lp_period must be strictly less than hp_period";
constexpr const char* kFastSlow =
    "invalid period: fast period must be strictly less than slow period";
constexpr const char* kAcp =
    "invalid period: autocorrelation periodogram needs AvgLength < min_period < max_period";
constexpr double kMax = 16777216;

struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // "built" when construction must succeed
};

class Validation : public ::testing::TestWithParam<Rule> {};

TEST_P(Validation, Message) {
  const Rule& r = GetParam();
  EXPECT_EQ(build_error(r.name, r.params), test_support::rendered_error(r.name, r.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, Validation,
    ::testing::Values(
        Rule{"HighpassFilter", {kMax + 1}, kTooLong}, Rule{"HighpassFilter", {kMax}, "built"},
        Rule{"Reflex", {kMax + 1}, kTooLong}, Rule{"CenterOfGravity", {kMax + 1}, kTooLong},
        // period first, then the bandwidth: a normal number strictly inside (0, 1)
        Rule{"BandpassFilter", {kMax + 1, 2}, kTooLong},
        Rule{"BandpassFilter", {20, 0}, kBandwidth}, Rule{"BandpassFilter", {20, 1}, kBandwidth},
        Rule{"BandpassFilter", {20, -0.3}, kBandwidth},
        Rule{"BandpassFilter", {20, 1e-310}, kBandwidth},
        Rule{"BandpassFilter", {20, 0.999}, "built"},
        // the fraction may be 1, not 0 nor a subnormal
        Rule{"EmpiricalModeDecomposition", {kMax + 1, 0}, kTooLong},
        Rule{"EmpiricalModeDecomposition", {20, 0}, kFraction},
        Rule{"EmpiricalModeDecomposition", {20, 1.5}, kFraction},
        Rule{"EmpiricalModeDecomposition", {20, 1e-310}, kFraction},
        Rule{"EmpiricalModeDecomposition", {20, 1}, "built"},
        // the order of the two lengths before the length limit, which binds
        // only the low-pass length
        Rule{"RoofingFilter", {48, 48}, kLpHp}, Rule{"RoofingFilter", {kMax + 1, kMax}, kLpHp},
        Rule{"RoofingFilter", {kMax + 1, kMax + 2}, kTooLong},
        Rule{"RoofingFilter", {10, 1e9}, "built"}, Rule{"DecyclerOscillator", {30, 30}, kFastSlow},
        Rule{"DecyclerOscillator", {kMax + 1, kMax}, kFastSlow},
        Rule{"DecyclerOscillator", {30, kMax + 1}, kTooLong},
        Rule{"EvenBetterSinewave", {1e9, 10}, "built"},
        Rule{"EvenBetterSinewave", {40, kMax + 1}, kTooLong},
        Rule{"CorrelationTrendIndicator", {1}, "invalid period: CTI needs period >= 2"},
        Rule{"CorrelationTrendIndicator", {kMax + 1}, kTooLong},
        Rule{"CorrelationTrendIndicator", {2}, "built"},
        Rule{"WavePm", {kMax + 1, kMax + 1}, kTooLong}, Rule{"WavePm", {14, kMax + 1}, kTooLong},
        // 3 < min < max, then the internal low-pass length 10 below max, then
        // max itself is bounded: its ring holds max + 3 values
        Rule{"AutocorrelationPeriodogram", {3, 48}, kAcp},
        Rule{"AutocorrelationPeriodogram", {12, 12}, kAcp},
        Rule{"AutocorrelationPeriodogram", {20, 10}, kAcp},
        Rule{"AutocorrelationPeriodogram", {4, 10}, kLpHp},
        Rule{"AutocorrelationPeriodogram", {4, 11}, "built"},
        Rule{"AutocorrelationPeriodogram", {10, kMax + 1}, kTooLong}),
    [](const ::testing::TestParamInfo<Rule>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// 0 never reaches a constructor through the registry (the decoder wants a
// positive integer), so the zero rules are checked on the constructors.
TEST(Validation, ZeroLengthsComeFirst) {
  auto text = [](const auto& r) { return to_string(r.error()); };
  EXPECT_EQ(text(RoofingFilter::create(0, 0)), kZero);
  EXPECT_EQ(text(RoofingFilter::create(10, 0)), kZero);
  EXPECT_EQ(text(DecyclerOscillator::create(30, 0)), kZero);
  EXPECT_EQ(text(EvenBetterSinewave::create(0, 10)), kZero);
  EXPECT_EQ(text(AutocorrelationPeriodogram::create(0, 48)), kZero);
  EXPECT_EQ(text(AutocorrelationPeriodogram::create(48, 0)), kZero);
}

}  // namespace
}  // namespace tolvex::testing
