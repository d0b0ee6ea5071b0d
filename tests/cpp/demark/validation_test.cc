// Construction rules of the DeMark types as the registry renders them, in
// their checking order.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "demark_series.h"
#include "indicators/demark/td_combo.h"
#include "indicators/demark/td_countdown.h"
#include "indicators/demark/td_d_wave.h"
#include "indicators/demark/td_lines.h"
#include "indicators/demark/td_risk_level.h"
#include "indicators/demark/td_sequential.h"
#include "indicators/demark/td_setup.h"

namespace tolvex::testing {
namespace {

constexpr const char* kZero = "period must be greater than zero";
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
constexpr const char* kTooLarge = "invalid period: window length is too large to allocate";
constexpr double kMax = 16777216;
// Decodes to the largest machine word (the decoder saturates).
constexpr double kHuge = 1e30;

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
    Demark, Validation,
    ::testing::Values(
        // Lookbacks have no bound of their own, only what a ring can hold;
        // the counts they cap hold nothing and take any size.
        Rule{"TdSetup", {kMax, kHuge}, "built"}, Rule{"TdSetup", {kMax + 1, 9}, kTooLarge},
        Rule{"TdSetup", {kHuge, 9}, kTooLarge},
        Rule{"TdCountdown", {kMax, kHuge, kMax, kHuge}, "built"},
        Rule{"TdCountdown", {4, 9, kMax + 1, 13}, kTooLarge},
        Rule{"TdCountdown", {kHuge, 9, 2, 13}, kTooLarge},
        Rule{"TdCombo", {4, 9, kHuge, 13}, kTooLarge},
        Rule{"TdCombo", {kMax + 1, 9, 2, 13}, kTooLarge},
        Rule{"TdSequential", {2, 9, kMax + 1, 13}, kTooLarge},
        Rule{"TdSequential", {kMax, kHuge, 1, kHuge}, "built"},
        Rule{"TdLines", {kMax + 1, 2}, kTooLarge}, Rule{"TdLines", {kMax, kHuge}, "built"},
        Rule{"TdRiskLevel", {kHuge, 2}, kTooLarge}, Rule{"TdRiskLevel", {kMax, kHuge}, "built"},
        // Window periods: the MAX_PERIOD rule.
        Rule{"TdDeMarker", {kMax + 1}, kTooLong}, Rule{"TdDeMarker", {kMax}, "built"},
        Rule{"TdPressure", {kMax + 1}, kTooLong}, Rule{"TdPressure", {kMax}, "built"},
        Rule{"TdRei", {kMax + 1}, kTooLong}, Rule{"TdRei", {kMax}, "built"},
        Rule{"TdDWave", {kMax + 1}, kTooLong}, Rule{"TdDWave", {kMax}, "built"},
        // Decoding comes first, position by position.
        Rule{"TdSequential", {4, 9, 2.5, 13}, "parameter #2 must be a positive integer, got 2.5"},
        Rule{"TdCountdown", {4, 9, 2}, "missing parameter #3"},
        Rule{"TdLines", {0, 2}, "parameter #0 must be a positive integer, got 0"},
        // Parameterless types take any list.
        Rule{"TdTrap", {}, "built"}, Rule{"TdRangeProjection", {-1, 2.5}, "built"}));

std::string rendered(const IndicatorError& e) {
  return to_string(e);
}

// Zeros never get past the decoder, so the constructors are asked directly.
TEST(Validation, EveryZeroLookbackOrCountComesBeforeTheRingRule) {
  constexpr std::size_t kWord = std::numeric_limits<std::size_t>::max();
  EXPECT_EQ(rendered(TdSetup::create(kWord, 0).error()), kZero);
  EXPECT_EQ(rendered(TdSetup::create(0, 9).error()), kZero);
  EXPECT_EQ(rendered(TdCountdown::create(kWord, 9, 2, 0).error()), kZero);
  EXPECT_EQ(rendered(TdCountdown::create(4, 0, kWord, 13).error()), kZero);
  EXPECT_EQ(rendered(TdCombo::create(kWord, 9, 0, 13).error()), kZero);
  EXPECT_EQ(rendered(TdSequential::create(0, 9, kWord, 13).error()), kZero);
  EXPECT_EQ(rendered(TdLines::create(kWord, 0).error()), kZero);
  EXPECT_EQ(rendered(TdRiskLevel::create(kWord, 0).error()), kZero);
  EXPECT_EQ(rendered(TdDWave::create(0).error()), kZero);
}

}  // namespace
}  // namespace tolvex::testing
