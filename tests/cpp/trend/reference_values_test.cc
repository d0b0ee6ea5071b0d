// Whole series of every type checked against value_table.inc, which
// expected_values.py computes independently from each written definition
// by re-scanning every window at every step (see the script); where the
// model runs the same arithmetic in the same order, to the bit. The bars
// rise, fall and rise again, with an inside bar, a bar whose up and down
// moves are equal and a repeated highest high, so that the stops reverse
// and the zigzag confirms swings both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "trend/trend_series.h"

namespace tolvex::trend_test {
namespace {

const std::vector<Bar> kBars = {
#define TREND_BARS
#include "trend/value_table.inc"
#undef TREND_BARS
};

struct Reference {
  const char* name;
  std::vector<double> params;
  // Whether the model follows the streaming arithmetic step for step, so
  // that the values must agree to the bit.
  bool exact;
  // Per bar: nothing, or every output in publish order (the value alone
  // for a single-valued type).
  std::vector<std::vector<double>> steps;
};

void PrintTo(const Reference& r, std::ostream* os) {
  *os << r.name << ::testing::PrintToString(r.params);
}

const Reference kTable[] = {
#include "trend/value_table.inc"
};

class ReferenceSeries : public ::testing::TestWithParam<Reference> {};

TEST_P(ReferenceSeries, MatchesIndependentCalculation) {
  const Reference& r = GetParam();
  const std::vector<Step> got = run(r.name, r.params, kBars);
  ASSERT_EQ(got.size(), r.steps.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    const std::vector<double>& want = r.steps[i];
    ASSERT_EQ(got[i].value.has_value(), !want.empty()) << "step " << i;
    if (want.empty()) continue;
    // Single-valued types publish no fields; the others publish them all.
    std::vector<double> seen;
    if (got[i].fields.empty()) {
      seen.push_back(*got[i].value);
    } else {
      for (const NamedOutput& o : got[i].fields) seen.push_back(o.value);
    }
    ASSERT_EQ(seen.size(), want.size()) << "step " << i;
    for (std::size_t k = 0; k < want.size(); ++k) {
      if (r.exact) {
        EXPECT_EQ(std::bit_cast<uint64_t>(seen[k]), std::bit_cast<uint64_t>(want[k]))
            << "step " << i << " output " << k << ": " << seen[k] << " vs " << want[k];
      } else {
        EXPECT_NEAR(seen[k], want[k], 1e-12 * std::max(1.0, std::fabs(want[k])))
            << "step " << i << " output " << k;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Trend, ReferenceSeries, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<Reference>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tolvex::trend_test
