// Construction rules in their checking order, as the registry renders them,
// and the zero rule that only direct construction can reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "indicators/microstructure/kyles_lambda.h"
#include "indicators/microstructure/pin.h"
#include "indicators/microstructure/roll_measure.h"
#include "indicators/microstructure/trade_sign_autocorrelation.h"
#include "indicators/microstructure/vpin.h"

namespace tolvex::test {
namespace {

// The same limit text is shared by every period-limited type below, so one constant covers them
// all.
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
constexpr const char* kKyle = "invalid period: kyle's lambda needs window >= 2";
constexpr const char* kRoll = "invalid period: Roll measure needs period >= 3";
constexpr const char* kSigns = "invalid period: trade-sign autocorrelation needs period >= 2";
constexpr const char* kBucket = "invalid parameter: VPIN bucket_volume must be finite and positive";
// The largest period that still builds: every type listed at kMax is "built", and the same type at
// kMax + 1 gets kTooLong.
constexpr double kMax = 16777216;

struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // "built" when construction must succeed
};

class Validation : public ::testing::TestWithParam<Rule> {};

// The expected text comes from rendered_error applied to the reason, so each row states only the
// reason and not the wording around it.
TEST_P(Validation, Message) {
  const Rule& r = GetParam();
  EXPECT_EQ(build_error(r.name, r.params), test_support::rendered_error(r.name, r.reason));
}

// Each Vpin row breaks a later rule too. {0, kMax + 1} has a bad bucket volume but reports the
// bucket count limit. {0, 0} never reaches either rule, because the decoder refuses the zero
// first.
INSTANTIATE_TEST_SUITE_P(
    Microstructure, Validation,
    ::testing::Values(
        Rule{"AmihudIlliquidity", {kMax + 1}, kTooLong}, Rule{"AmihudIlliquidity", {kMax}, "built"},
        Rule{"OrderBookImbalanceTopN", {kMax + 1}, kTooLong},
        Rule{"OrderFlowImbalance", {kMax + 1}, kTooLong}, Rule{"Pin", {kMax + 1}, kTooLong},
        Rule{"RealizedSpread", {kMax + 1}, kTooLong}, Rule{"RealizedSpread", {kMax}, "built"},
        Rule{"TradeImbalance", {kMax + 1}, kTooLong},
        // The minimum comes first and replaces the zero rule.
        Rule{"KylesLambda", {1}, kKyle}, Rule{"KylesLambda", {2}, "built"},
        Rule{"KylesLambda", {kMax + 1}, kTooLong}, Rule{"RollMeasure", {2}, kRoll},
        Rule{"RollMeasure", {3}, "built"}, Rule{"RollMeasure", {kMax + 1}, kTooLong},
        Rule{"TradeSignAutocorrelation", {1}, kSigns},
        Rule{"TradeSignAutocorrelation", {2}, "built"},
        Rule{"TradeSignAutocorrelation", {kMax + 1}, kTooLong},
        // Buckets before the bucket volume; the decoders before both.
        Rule{"Vpin", {0, kMax + 1}, kTooLong}, Rule{"Vpin", {0, 5}, kBucket},
        Rule{"Vpin", {-1, 5}, kBucket}, Rule{"Vpin", {0.5, 5}, "built"},
        Rule{"Vpin", {0, 0}, "parameter #1 must be a positive integer, got 0"},
        Rule{"Vpin", {}, "missing parameter #0"},
        Rule{"OrderBookImbalanceTopN", {2.5}, "parameter #0 must be a positive integer, got 2.5"}));

// The registry decoder refuses a zero count, so the zero rule is reached only by calling the
// constructors.
TEST(Validation, ZeroGivenToTheConstructors) {
  EXPECT_EQ(to_string(Pin::create(0).error()), "period must be greater than zero");
  // Both arguments are invalid here, and the zero bucket count is reported before the negative
  // volume.
  EXPECT_EQ(to_string(Vpin::create(-1, 0).error()), "period must be greater than zero");
  // An infinite bucket volume is refused as not finite, even with a valid count of 3.
  EXPECT_EQ(to_string(Vpin::create(HUGE_VAL, 3).error()),
            "invalid parameter: VPIN bucket_volume must be finite and positive");
  // Zero falls below each type's minimum, and that minimum message replaces the generic zero text.
  EXPECT_EQ(to_string(KylesLambda::create(0).error()), kKyle);
  EXPECT_EQ(to_string(RollMeasure::create(0).error()), kRoll);
  EXPECT_EQ(to_string(TradeSignAutocorrelation::create(0).error()), kSigns);
}

}  // namespace
}  // namespace tolvex::test
