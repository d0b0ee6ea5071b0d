// Parameter rules of the derivatives types, in their checking order, as the
// registry renders them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/derivatives/funding_implied_apr.h"
#include "ticks.h"

namespace tolvex::deriv_test {
namespace {

// Renders a refusal the way the registry does, with the fixed prefix, the type name and the
// reason, so each expectation only has to state the reason.
std::string invalid(std::string_view name, std::string_view reason) {
  return "invalid parameters for indicator " + std::string(name) + ": " + std::string(reason);
}

TEST(DerivativesValidation, WindowLengths) {
  constexpr const char* kMax =
      "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
  // The four windowed types share one decoding and window rule, so one loop checks the same five
  // cases against each.
  for (std::string_view name :
       {"FundingRateMean", "FundingRateZScore", "OpenInterestMomentum", "OIPriceDivergence"}) {
    // The decoder refuses 0 before the type's own zero-period rule is reached.
    EXPECT_EQ(build_error(name, {0}),
              invalid(name, "parameter #0 must be a positive integer, got 0"));
    // 16777216 builds and 16777217 is refused with the MAX_PERIOD message, so the bound on the
    // window length sits exactly at 2^24.
    EXPECT_EQ(build_error(name, {16777217}), invalid(name, kMax));
    EXPECT_EQ(build_error(name, {16777216}), "ok") << name;
    EXPECT_EQ(build_error(name, {}), invalid(name, "missing parameter #0"));
    // A fractional period is refused while decoding, before any window rule is checked.
    EXPECT_EQ(build_error(name, {2.5}),
              invalid(name, "parameter #0 must be a positive integer, got 2.5"));
  }
}

TEST(DerivativesValidation, IntervalsPerYear) {
  const std::string bad = invalid(
      "FundingImpliedApr", "invalid parameter: intervals_per_year must be finite and positive");
  EXPECT_EQ(build_error("FundingImpliedApr", {0}), bad);
  // Negative zero compares equal to zero and gets the same refusal.
  EXPECT_EQ(build_error("FundingImpliedApr", {-0.0}), bad);
  EXPECT_EQ(build_error("FundingImpliedApr", {-1095}), bad);
  EXPECT_EQ(build_error("FundingImpliedApr", {}),
            invalid("FundingImpliedApr", "missing parameter #0"));
  // The decoder catches NaN with its own message, so the type's finite-and-positive rule is never
  // reached.
  EXPECT_EQ(build_error("FundingImpliedApr", {std::numeric_limits<double>::quiet_NaN()}),
            invalid("FundingImpliedApr", "parameter #0 must be finite"));
  // No lower bound and no whole-number rule apply: a tiny value and 0.5 both build.
  EXPECT_EQ(build_error("FundingImpliedApr", {1e-300}), "ok");
  EXPECT_EQ(build_error("FundingImpliedApr", {0.5}), "ok");
  // Values the decoder never delivers are refused by the type all the same.
  for (double k :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    // The constructor is called directly so that infinity and NaN, which never get past the
    // decoder, still reach the type's own check.
    auto made = FundingImpliedApr::create(k);
    ASSERT_FALSE(made.ok());
    EXPECT_EQ(to_string(made.error()),
              "invalid parameter: intervals_per_year must be finite and positive");
  }
}

TEST(DerivativesValidation, TypesWithoutParametersAcceptAnyList) {
  // NaN, a negative and a fraction would each fail decoding, so building with them shows these
  // types never decode a parameter.
  const std::vector<double> junk = {std::numeric_limits<double>::quiet_NaN(), -1, 2.5};
  for (std::string_view name :
       {"CalendarSpread", "EstimatedLeverageRatio", "FundingBasis", "FundingRate",
        "LiquidationFeatures", "LongShortRatio", "OIWeighted", "OiToVolumeRatio",
        "OpenInterestDelta", "PerpetualPremiumIndex", "TakerBuySellRatio", "TermStructureBasis"}) {
    EXPECT_EQ(build_error(name, {}), "ok") << name;
    EXPECT_EQ(build_error(name, junk), "ok") << name;
  }
}

}  // namespace
}  // namespace tolvex::deriv_test
