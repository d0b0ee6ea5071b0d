// Construction rules of the pattern types as the registry renders them.
// Only the two rounded turns take a parameter; the others accept any list.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "indicators/patterns/dumpling_top.h"
#include "indicators/patterns/fry_pan_bottom.h"
#include "patterns/patterns_series.h"

namespace tolvex::patterns_test {
namespace {

constexpr const char* kBuilt = "<built>";
constexpr const char* kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
constexpr double kMax = 16777216;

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
    Patterns, Validation,
    ::testing::Values(
        Rule{"DumplingTop", {4}, "invalid period: dumpling top needs period >= 5"},
        Rule{"DumplingTop", {5}, kBuilt}, Rule{"DumplingTop", {kMax}, kBuilt},
        Rule{"DumplingTop", {kMax + 1}, kTooLong}, Rule{"DumplingTop", {}, "missing parameter #0"},
        Rule{"FryPanBottom", {1}, "invalid period: frying pan bottom needs period >= 5"},
        Rule{"FryPanBottom", {kMax + 1}, kTooLong},
        Rule{"FryPanBottom", {5.5}, "parameter #0 must be a positive integer, got 5.5"},
        Rule{"FryPanBottom", {5}, kBuilt}, Rule{"Gartley", {}, kBuilt},
        Rule{"Gartley", {std::numeric_limits<double>::quiet_NaN(), -3}, kBuilt},
        Rule{"TowerTopBottom", {0.5}, kBuilt}, Rule{"ThreeDrives", {1, 2, 3}, kBuilt}),
    [](const ::testing::TestParamInfo<Rule>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// A length of 0 never passes the registry's decoder; the constructors
// still refuse it with their own minimum.
TEST(Validation, ZeroLengthFailsTheMinimum) {
  auto top = DumplingTop::create(0);
  ASSERT_FALSE(top.ok());
  EXPECT_EQ(to_string(top.error()), "invalid period: dumpling top needs period >= 5");
  auto pan = FryPanBottom::create(0);
  ASSERT_FALSE(pan.ok());
  EXPECT_EQ(to_string(pan.error()), "invalid period: frying pan bottom needs period >= 5");
}

}  // namespace
}  // namespace tolvex::patterns_test
