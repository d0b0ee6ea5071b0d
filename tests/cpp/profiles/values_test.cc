// Every windowed level builder over one 48-bar series (with a bar at one
// price and a bar without volume among them) against an independent Python
// model (expected_values.py), to the bit: the values are documented as
// reproducible. Short windows run the types through many evictions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "series.h"

namespace tolvex::profiles_test {
namespace {

struct ValueCase {
  const char* name;
  std::vector<double> params;
  std::size_t first;                       // 0-based index of the first value
  std::vector<std::vector<double>> steps;  // outputs in published order, from `first` on
};

#include "value_table.inc"

bool same_bits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ProfileValues, MatchIndependentModelToTheBit) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(::testing::PrintToString(c.params));
    SCOPED_TRACE(c.name);
    IndicatorBox e = make(c.name, c.params);
    ASSERT_TRUE(e);
    const std::vector<Out> out = run(*e, kBars);
    ASSERT_EQ(out.size(), c.first + c.steps.size());
    for (std::size_t i = 0; i < c.first; ++i) {
      ASSERT_FALSE(out[i].value) << "a value before the first, at " << i;
      ASSERT_TRUE(out[i].fields.empty());
    }
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      const Out& o = out[c.first + k];
      const std::vector<double>& want = c.steps[k];
      ASSERT_TRUE(o.value) << "step " << c.first + k;
      if (want.size() == 1) {
        EXPECT_TRUE(o.fields.empty());
        EXPECT_TRUE(same_bits(*o.value, want[0]))
            << "step " << c.first + k << ": " << *o.value << " want " << want[0];
        continue;
      }
      ASSERT_EQ(o.fields.size(), want.size());
      EXPECT_TRUE(same_bits(*o.value, o.fields[0].value));
      for (std::size_t f = 0; f < want.size(); ++f)
        EXPECT_TRUE(same_bits(o.fields[f].value, want[f]))
            << "step " << c.first + k << " " << o.fields[f].name << ": " << o.fields[f].value
            << " want " << want[f];
    }
  }
}

}  // namespace
}  // namespace tolvex::profiles_test
