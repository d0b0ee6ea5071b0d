// Construction rules of the profile and level types, in their checking
// order, as the registry renders them. Where two rules are broken at once,
// the one reported pins the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "indicators/profiles/composite_profile.h"
#include "indicators/profiles/initial_balance.h"
#include "indicators/profiles/naked_poc.h"
#include "indicators/profiles/new_price_lines.h"
#include "indicators/profiles/pivot_reversal.h"
#include "indicators/profiles/profile_shape.h"
#include "indicators/profiles/value_area.h"
#include "indicators/profiles/volume_profile.h"
#include "series.h"

namespace tolvex::profiles_test {
namespace {

constexpr const char* kZero = "period must be greater than zero";
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
// Counts without a limit of their own are refused only when they could
// never be stored.
constexpr const char* kTooLarge = "invalid period: window length is too large to allocate";
constexpr const char* kPct = "value_area_pct must be in (0, 1]";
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
    Profiles, Validation,
    ::testing::Values(
        // The fraction is tested before the storage bounds on the counts.
        Rule{"ValueArea", {kMax + 1, 24, 0}, std::string("invalid period: ") + kPct},
        Rule{"ValueArea", {20, 24, 1.0000000000000002}, std::string("invalid period: ") + kPct},
        Rule{"ValueArea", {20, 24, -0.5}, std::string("invalid period: ") + kPct},
        Rule{"ValueArea", {20, 24, 1}, "built"}, Rule{"ValueArea", {20, 24, 5e-324}, "built"},
        Rule{"ValueArea", {kMax + 1, 24, 0.7}, kTooLarge},
        Rule{"ValueArea", {20, kMax + 1, 0.7}, kTooLarge},
        Rule{"ValueArea", {kMax, kMax, 1}, "built"},
        Rule{"CompositeProfile", {kMax + 1, 24, 0}, std::string("invalid parameter: ") + kPct},
        Rule{"CompositeProfile", {20, 24, 2}, std::string("invalid parameter: ") + kPct},
        Rule{"CompositeProfile", {20, kMax + 1, 1}, kTooLarge},
        // A count the decoder saturated is refused the same way.
        Rule{"VolumeProfile", {kMax + 1, 1e30}, kTooLarge},
        Rule{"TpoProfile", {20, 1e30}, kTooLarge},
        Rule{"HighLowVolumeNodes", {20, kMax + 1}, kTooLarge},
        Rule{"SinglePrints", {kMax + 1, 24}, kTooLarge},
        // Its own rules: bars first (zero, then the maximum), then the bins.
        Rule{"ProfileShape", {kMax + 1, 2}, kTooLong},
        Rule{"ProfileShape", {20, 2}, "invalid period: profile shape needs bins >= 3"},
        Rule{"ProfileShape", {20, kMax + 1}, kTooLong}, Rule{"ProfileShape", {20, 3}, "built"},
        Rule{"NakedPoc", {kMax + 1, 4}, kTooLarge}, Rule{"NakedPoc", {4, kMax + 1}, kTooLarge},
        Rule{"NewPriceLines", {1}, "invalid period: new price lines count must be >= 2"},
        Rule{"NewPriceLines", {kMax + 1}, kTooLong}, Rule{"NewPriceLines", {2}, "built"},
        // Each side is bounded on its own, so l + r + 1 cannot wrap; both at
        // the maximum still build.
        Rule{"PivotReversal", {kMax + 1, 1}, kTooLarge},
        Rule{"PivotReversal", {1, kMax + 1}, kTooLarge},
        Rule{"PivotReversal", {1e30, 1e30}, kTooLarge},
        Rule{"PivotReversal", {kMax, kMax}, "built"},
        Rule{"AndrewsPitchfork", {kMax + 1}, kTooLong}, Rule{"AndrewsPitchfork", {kMax}, "built"},
        Rule{"InitialBalance", {kMax + 1}, kTooLong},
        // Only both day counts at zero are refused; any offset is accepted.
        Rule{"TurnOfMonth", {0, 0, 0}, kZero}, Rule{"TurnOfMonth", {0, 1, -1}, "built"},
        Rule{"TurnOfMonth", {4294967295, 0, -2147483648.0}, "built"},
        Rule{"TurnOfMonth", {-1, 0, 0}, "parameter #0 must be a u32, got -1"},
        Rule{"SessionRange", {2147483647}, "built"}),
    [](const ::testing::TestParamInfo<Rule>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

std::string rendered(const IndicatorError& e) {
  return to_string(e);
}

// Zero counts never reach a constructor through the registry (the decoder
// wants a positive integer), so the zero rules are checked directly.
TEST(Validation, ZeroCountsGivenToTheConstructors) {
  EXPECT_EQ(rendered(VolumeProfile::create(0, 0).error()), kZero);
  EXPECT_EQ(rendered(VolumeProfile::create(20, 0).error()), kZero);
  EXPECT_EQ(rendered(NakedPoc::create(0, 4).error()), kZero);
  // The zero tests come before the fraction rule.
  EXPECT_EQ(rendered(ValueArea::create(20, 0, 5).error()), kZero);
  EXPECT_EQ(rendered(CompositeProfile::create(0, 24, 5).error()), kZero);
  EXPECT_EQ(rendered(ProfileShape::create(0, 0).error()), kZero);
  EXPECT_EQ(rendered(ProfileShape::create(20, 0).error()),
            "invalid period: profile shape needs bins >= 3");
  EXPECT_EQ(rendered(NewPriceLines::create(0).error()),
            "invalid period: new price lines count must be >= 2");
  EXPECT_EQ(rendered(PivotReversal::create(1, 0).error()), kZero);
  EXPECT_EQ(rendered(PivotReversal::create(0, MAX_PERIOD + 1).error()), kZero);
  EXPECT_EQ(rendered(InitialBalance::create(0).error()), kZero);
}

}  // namespace
}  // namespace tolvex::profiles_test
