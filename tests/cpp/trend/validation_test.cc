// Construction rules of the trend types as the registry renders them. Where
// two rules are broken at once the first listed must be reported, which
// pins the checking order. Periods of 0 never pass the registry's decoder,
// so the zero rules are checked on the constructors directly.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "indicators/trend/alligator.h"
#include "indicators/trend/atr_ratchet.h"
#include "indicators/trend/chande_kroll_stop.h"
#include "indicators/trend/choppiness_index.h"
#include "indicators/trend/polarized_fractal_efficiency.h"
#include "indicators/trend/rwi.h"
#include "indicators/trend/trend_strength_index.h"
#include "indicators/trend/volty_stop.h"
#include "trend/trend_series.h"

namespace tolvex::trend_test {
namespace {

constexpr const char* kBuilt = "<built>";
constexpr const char* kZero = "period must be greater than zero";
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
constexpr const char* kMultiplier = "multiplier must be greater than zero";
constexpr double kMax = 16777216;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // kBuilt when construction must succeed
};

void PrintTo(const Rule& r, std::ostream* os) {
  *os << r.name << ::testing::PrintToString(r.params);
}

class Validation : public ::testing::TestWithParam<Rule> {};

TEST_P(Validation, Message) {
  const Rule& r = GetParam();
  const std::string want = r.reason == kBuilt ? r.reason
                                              : "invalid parameters for indicator " +
                                                    std::string(r.name) + ": " + r.reason;
  EXPECT_EQ(build_error(r.name, r.params), want);
}

INSTANTIATE_TEST_SUITE_P(
    Trend, Validation,
    ::testing::Values(
        Rule{"Adx", {kMax}, kBuilt}, Rule{"Adx", {kMax + 1}, kTooLong},
        Rule{"Adxr", {kMax + 1}, kTooLong},
        // jaw, teeth, lips in turn
        Rule{"Alligator", {kMax + 1, kMax + 1, kMax + 1}, kTooLong},
        Rule{"GatorOscillator", {5, 3, kMax + 1}, kTooLong},
        // Psar: every rate finite and positive, then start <= max
        Rule{"Psar", {0, 0.02, 0.2}, kMultiplier}, Rule{"Psar", {0.02, -0.02, 0.2}, kMultiplier},
        Rule{"Psar", {0.3, 0.02, 0}, kMultiplier},
        Rule{"Psar", {0.3, 0.02, 0.2}, "invalid period: af_start must be <= af_max"},
        Rule{"Psar", {0.2, 0.02, 0.2}, kBuilt},
        // SarExt: start, offset, the long rates, then the short rates
        Rule{"SarExt", {0, -0.1, 0.3, 0.02, 0.2, 0.02, 0.02, 0.2}, kMultiplier},
        Rule{"SarExt",
             {0, 0, 0.3, 0.02, 0.2, 0, 0.02, 0.2},
             "invalid period: acceleration init must be <= max"},
        Rule{"SarExt",
             {0, 0, 0.02, 0.02, 0.2, 0.3, 0.02, 0.2},
             "invalid period: acceleration init must be <= max"},
        Rule{"SarExt", {0, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0}, kMultiplier},
        Rule{"SarExt", {-5, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2}, kBuilt},
        // ATR stops: the multipliers first, then the period
        Rule{"AtrRatchet", {kMax + 1, 0, 0}, kMultiplier},
        Rule{"AtrRatchet", {kMax + 1, 1, -1}, kMultiplier},
        Rule{"AtrRatchet", {kMax + 1, 1, 1}, kTooLong},
        Rule{"VoltyStop", {kMax + 1, 0}, kMultiplier}, Rule{"VoltyStop", {kMax + 1, 2}, kTooLong},
        Rule{"YoyoExit", {kMax + 1, -1}, kMultiplier}, Rule{"YoyoExit", {kMax + 1, 2}, kTooLong},
        // multiplier, then the stop period q, then the ATR period p
        Rule{"ChandeKrollStop", {kMax + 1, 0, kMax + 1}, kMultiplier},
        Rule{"ChandeKrollStop", {10, 1, kMax + 1}, kTooLong},
        Rule{"ChandeKrollStop", {kMax + 1, 1, 9}, kTooLong},
        // period, then multiplier
        Rule{"ChandelierExit", {kMax + 1, 0}, kTooLong},
        Rule{"ChandelierExit", {22, 0}, kMultiplier}, Rule{"SuperTrend", {kMax + 1, -3}, kTooLong},
        // these stop distances have no sign rule: zero and negative ones build
        Rule{"SuperTrend", {10, -3}, kBuilt}, Rule{"SuperTrend", {10, 0}, kBuilt},
        Rule{"AtrTrailingStop", {14, 0}, kBuilt}, Rule{"AtrTrailingStop", {14, -2}, kBuilt},
        Rule{"PercentageTrailingStop", {0}, kBuilt}, Rule{"PercentageTrailingStop", {-5}, kBuilt},
        // a step of 0 would make every stop NaN
        Rule{"StepTrailingStop", {0}, kMultiplier}, Rule{"StepTrailingStop", {-1}, kMultiplier},
        Rule{"StepTrailingStop", {0.25}, kBuilt},
        Rule{"RenkoTrailingStop", {0}, "invalid period: box_size must be finite and positive"},
        Rule{"RenkoTrailingStop", {-1}, "invalid period: box_size must be finite and positive"},
        Rule{"RenkoTrailingStop", {kNan}, "parameter #0 must be finite"},
        Rule{"Nrtr", {0}, "invalid parameter: NRTR percentage must be in (0, 100)"},
        Rule{"Nrtr", {100}, "invalid parameter: NRTR percentage must be in (0, 100)"},
        Rule{"Nrtr", {99.5}, kBuilt},
        Rule{"ZigZag", {0}, "invalid period: ZigZag threshold must be a finite fraction in (0, 1)"},
        Rule{"ZigZag", {1}, "invalid period: ZigZag threshold must be a finite fraction in (0, 1)"},
        Rule{"ZigZag", {0.999}, kBuilt},
        // own minimum lengths, then the maximum
        Rule{"Rwi", {1}, "invalid period: RWI requires period >= 2"},
        Rule{"Rwi", {kMax + 1}, kTooLong}, Rule{"Rwi", {2}, kBuilt},
        Rule{"ChoppinessIndex", {1}, "invalid period: choppiness index needs period >= 2"},
        Rule{"ChoppinessIndex", {kMax + 1}, kTooLong},
        Rule{"TrendStrengthIndex", {1}, "invalid period: period must be >= 2 for a regression"},
        Rule{"TrendStrengthIndex", {kMax + 1}, kTooLong},
        // two periods in turn
        Rule{"PolarizedFractalEfficiency", {kMax + 1, kMax + 1}, kTooLong},
        Rule{"PolarizedFractalEfficiency", {10, kMax + 1}, kTooLong},
        Rule{"TimeBasedStop", {kMax}, kBuilt}, Rule{"ThreeLineBreak", {kMax + 1}, kTooLong},
        Rule{"HiLoActivator", {kMax + 1}, kTooLong}, Rule{"ModifiedMaStop", {kMax + 1}, kTooLong},
        Rule{"TtmTrend", {kMax + 1}, kTooLong}, Rule{"DonchianStop", {kMax + 1}, kTooLong},
        Rule{"VerticalHorizontalFilter", {kMax + 1}, kTooLong}, Rule{"Aroon", {kMax + 1}, kTooLong},
        Rule{"Vortex", {kMax + 1}, kTooLong}),
    [](const ::testing::TestParamInfo<Rule>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

std::string rendered(const IndicatorError& e) {
  return to_string(e);
}

TEST(Validation, ZeroPeriodsGivenToTheConstructors) {
  EXPECT_EQ(rendered(Rwi::create(0).error()), kZero);
  EXPECT_EQ(rendered(ChoppinessIndex::create(0).error()), kZero);
  EXPECT_EQ(rendered(TrendStrengthIndex::create(0).error()), kZero);
  EXPECT_EQ(rendered(Alligator::create(13, 0, 0).error()), kZero);
  EXPECT_EQ(rendered(PolarizedFractalEfficiency::create(0, 0).error()), kZero);
  EXPECT_EQ(rendered(PolarizedFractalEfficiency::create(10, 0).error()), kZero);
  // multiplier before the period; q before p
  EXPECT_EQ(rendered(AtrRatchet::create(0, 0, 1).error()), kMultiplier);
  EXPECT_EQ(rendered(AtrRatchet::create(0, 1, 1).error()), kZero);
  EXPECT_EQ(rendered(VoltyStop::create(0, 1).error()), kZero);
  EXPECT_EQ(rendered(ChandeKrollStop::create(0, 1, MAX_PERIOD + 1).error()), kTooLong);
}

}  // namespace
}  // namespace tolvex::trend_test
