// Values of every type over one 48-step pair of series, against an
// independent numpy/scipy calculation (expected_values.py). Windows are
// short, so the incremental types run through many evictions and pivot
// resets.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "harness.h"
#include "registry.h"

namespace tolvex::pairs_test {
namespace {

struct ValueCase {
  const char* name;
  std::vector<double> params;
  bool tied;          // reads the reference with ties
  std::size_t first;  // 0-based index of the first value
  // Index and the expected outputs there: the primary value for a
  // single-valued type, every named output in order otherwise.
  std::vector<std::pair<std::size_t, std::vector<double>>> values;
};

#include "value_table.inc"

std::string_view outputs_of(std::string_view name) {
  for (const IndicatorRow& row : pairs_rows())
    if (row.name == name) return row.outputs;
  return {};
}

TEST(PairsValues, MatchIndependentReference) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(::testing::Message() << c.name << ::testing::PrintToString(c.params));
    IndicatorBox e = make(c.name, c.params);
    ASSERT_TRUE(e);
    const std::vector<Pair> pairs = zip(kCloses, c.tied ? kTiedRefs : kRefs);
    const std::string_view outputs = outputs_of(c.name);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      std::optional<double> v = step(*e, pairs[i]);
      ASSERT_EQ(v.has_value(), i >= c.first) << "index " << i;
      if (next == c.values.size() || c.values[next].first != i) continue;
      const std::vector<double>& want = c.values[next++].second;
      if (word_count(outputs) == 0) {
        EXPECT_TRUE(near(*v, want[0])) << "index " << i;
        continue;
      }
      OutputList got = e->fields();
      ASSERT_EQ(got.size(), want.size());
      for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_TRUE(near(got[k].value, want[k])) << "index " << i << " " << got[k].name;
    }
    EXPECT_EQ(next, c.values.size());
    EXPECT_EQ(e->warmup(), c.first + 1);
  }
}

}  // namespace
}  // namespace tolvex::pairs_test
