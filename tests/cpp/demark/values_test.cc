// Every valued DeMark type over one 60-bar series against an independent
// whole-series reference (expected_values.py, which indexes the bar list
// directly instead of keeping rings and sums every window from scratch).
// The short lookbacks make setups complete, phases switch and the
// reference close hold back the last countdown bar within the series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "demark_series.h"

namespace tolvex::testing {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
  const char* name;
  std::vector<double> params;
  std::size_t first;  // 0-based step of the first value
  // (step, outputs in order; the value alone for single-valued types)
  std::vector<std::pair<std::size_t, std::vector<double>>> rows;
};

#include "value_table.inc"

std::vector<Candle> series() {
  std::vector<Candle> out;
  for (std::size_t i = 0; i < kCloses.size(); ++i)
    out.push_back(bar(kOpens[i], kHighs[i], kLows[i], kCloses[i], kVolumes[i]));
  return out;
}

bool same(double got, double want) {
  if (std::isnan(want)) return std::isnan(got);
  return got == want && std::signbit(got) == std::signbit(want);
}

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, MatchTheReference) {
  const ValueCase& c = GetParam();
  const std::vector<Step> steps = run(c.name, c.params, series());
  ASSERT_EQ(steps.size(), kCloses.size());
  for (std::size_t i = 0; i < c.first; ++i) ASSERT_FALSE(steps[i].value) << "step " << i;
  for (std::size_t i = c.first; i < steps.size(); ++i) ASSERT_TRUE(steps[i].value) << "step " << i;
  for (const auto& [at, want] : c.rows) {
    const Step& s = steps[at];
    if (s.fields.empty()) {
      ASSERT_EQ(want.size(), 1u);
      EXPECT_TRUE(same(*s.value, want[0])) << "step " << at << ": " << *s.value;
      continue;
    }
    ASSERT_EQ(s.fields.size(), want.size());
    EXPECT_TRUE(same(*s.value, want[0])) << "step " << at;
    for (std::size_t k = 0; k < want.size(); ++k)
      EXPECT_TRUE(same(s.fields[k].value, want[k]))
          << "step " << at << " " << s.fields[k].name << ": " << s.fields[k].value;
  }
}

INSTANTIATE_TEST_SUITE_P(Demark, Values, ::testing::ValuesIn(kValueCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tolvex::testing
