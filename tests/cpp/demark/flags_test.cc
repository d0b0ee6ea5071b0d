// The bar-pattern flags: for each, a +1 case, a -1 case and a case that
// fails one condition by a tie (the strict and inclusive bounds), worked by
// hand. The first bar (two for the three-bar flags) gives no value.
#include <gtest/gtest.h>

#include <vector>

#include "demark_series.h"

namespace tolvex::testing {
namespace {

struct FlagCase {
  const char* name;
  std::vector<Candle> bars;  // the earlier bars, then the one judged
  double want;
};

const FlagCase kCases[] = {
    // close < prev close, close > open, low < prev low
    {"TdCamouflage", {bar(10, 11, 9, 10.5), bar(9, 10.4, 8.5, 10)}, 1},
    {"TdCamouflage", {bar(10, 11, 9, 10), bar(11.5, 11.8, 10, 10.5)}, -1},
    {"TdCamouflage", {bar(10, 11, 9, 10.5), bar(9.5, 10.4, 9, 10)}, 0},
    // open below, close above both the previous open and close
    {"TdClop", {bar(10, 11.5, 9.5, 11), bar(9.5, 12, 9, 11.5)}, 1},
    {"TdClop", {bar(10, 11.5, 9.5, 11), bar(11.5, 12, 9, 9.5)}, -1},
    {"TdClop", {bar(10, 11.5, 9.5, 11), bar(10, 12, 9, 11.5)}, 0},
    // open and close within the previous body, bounds included
    {"TdClopwin", {bar(10, 13, 9, 12), bar(11, 11.5, 10.5, 11)}, 1},
    {"TdClopwin", {bar(10, 13, 9, 12), bar(11.5, 11.6, 10.4, 10.5)}, -1},
    {"TdClopwin", {bar(10, 13, 9, 12), bar(10, 12, 10, 12)}, 1},
    {"TdClopwin", {bar(10, 13, 9, 12), bar(11, 12.5, 11, 12.5)}, 0},
    // open beyond the previous extreme, trading back through it
    {"TdOpen", {bar(11, 12, 10, 11), bar(9.5, 10.5, 9, 10)}, 1},
    {"TdOpen", {bar(11, 12, 10, 11), bar(12.5, 13, 11.5, 12)}, -1},
    {"TdOpen", {bar(11, 12, 10, 11), bar(9.5, 10, 9, 9.8)}, 0},
    // open at or above the previous close, close above its high
    {"TdPropulsion", {bar(10, 12, 9, 11), bar(11, 13, 10.5, 12.5)}, 1},
    {"TdPropulsion", {bar(10, 12, 9, 11), bar(11, 11, 8, 8.5)}, -1},
    {"TdPropulsion", {bar(10, 12, 9, 11), bar(11.5, 12.5, 10, 12)}, 0},
    // a close beyond an inside bar
    {"TdTrap", {bar(10, 12, 8, 10), bar(10, 11, 9, 10), bar(10, 12, 9.5, 11.5)}, 1},
    {"TdTrap", {bar(10, 12, 8, 10), bar(10, 11, 9, 10), bar(10, 10.5, 8, 8.5)}, -1},
    {"TdTrap", {bar(10, 12, 8, 10), bar(10, 12, 9, 10), bar(10, 12.5, 9.5, 12.2)}, 0},
    // previous bar: BP 11 - min(10, 12) = 1, SP max(12.2, 12) - 11 = 1.2;
    // this bar: BP 10.5 - 9 = 1.5, SP 11 - 10.5 = 0.5 (with high 12: 1.5)
    {"TdDifferential", {bar(12, 12.5, 11.5, 12), bar(12, 12.2, 10, 11), bar(11, 11, 9, 10.5)}, 1},
    {"TdDifferential", {bar(12, 12.5, 11.5, 12), bar(12, 12.2, 10, 11), bar(11, 12, 9, 10.5)}, 0},
    // previous bar: BP 13 - 12 = 1, SP 14 - 13 = 1; this bar: BP 0.5, SP 1.5
    {"TdDifferential",
     {bar(12, 12.5, 11.5, 12), bar(12, 14, 12, 13), bar(13.3, 15, 13.2, 13.5)},
     -1},
};

class Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(Flags, JudgeTheLastBar) {
  const FlagCase& c = GetParam();
  const std::vector<Step> s = run(c.name, {}, c.bars);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_FALSE(s[i].value) << "bar " << i + 1;
  ASSERT_TRUE(s.back().value);
  EXPECT_EQ(*s.back().value, c.want);
}

INSTANTIATE_TEST_SUITE_P(Demark, Flags, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tolvex::testing
