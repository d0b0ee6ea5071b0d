// Floor pivots of single bars chosen so that most levels are exact in
// binary (H 13, L 7, C 10 puts every (H + L + C) / 3 pivot at 10); the
// Camarilla and Fibonacci fractions are checked to 1e-14. Values by hand.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "series.h"

namespace tolvex::profiles_test {
namespace {

struct PivotCase {
  std::string_view name;
  Candle bar;
  std::vector<double> fields;  // in published order
};

TEST(Pivots, LevelsOfOneBar) {
  const PivotCase cases[] = {
      {"ClassicPivots", ohlcv(9, 13, 7, 10), {10, 13, 16, 19, 7, 4, 1}},
      // d = 1.1 * 6 = 6.6: levels at 0.55, 1.1, 1.65 and 3.3 from the close.
      {"Camarilla", ohlcv(9, 13, 7, 10), {10, 10.55, 11.1, 11.65, 13.3, 9.45, 8.9, 8.35, 6.7}},
      // pivot 10.5, midpoint 10, reflection 11.
      {"CentralPivotRange", ohlcv(9, 12, 8, 11.5), {10.5, 11, 10}},
      // pivot 9.5 below the midpoint 10: the reflection 9 is the bottom.
      {"CentralPivotRange", ohlcv(9, 12, 8, 8.5), {9.5, 10, 9}},
      // pivot equal to the midpoint: both central levels on it.
      {"CentralPivotRange", ohlcv(9, 13, 7, 10), {10, 10, 10}},
      // Down bar: X = H + 2L + C = 37.
      {"DemarkPivots", ohlcv(11, 13, 7, 10), {9.25, 11.5, 5.5}},
      // Up bar: X = 2H + L + C = 43.
      {"DemarkPivots", ohlcv(9, 13, 7, 10), {10.75, 14.5, 8.5}},
      // Doji: X = H + L + 2C = 40.
      {"DemarkPivots", ohlcv(10, 13, 7, 10), {10, 13, 7}},
      {"FibonacciPivots", ohlcv(9, 13, 7, 10), {10, 12.292, 13.708, 16, 7.708, 6.292, 4}},
      // pp = (2C + H + L) / 4 = 10.5.
      {"WoodiePivots", ohlcv(9, 13, 7, 11), {10.5, 14, 16.5, 8, 4.5}},
  };
  for (const PivotCase& c : cases) {
    SCOPED_TRACE(c.name);
    IndicatorBox e = make(c.name, {});
    ASSERT_TRUE(e);
    const Out o = step(*e, c.bar);
    ASSERT_TRUE(o.value);
    ASSERT_EQ(o.fields.size(), c.fields.size());
    EXPECT_EQ(*o.value, o.fields[0].value);
    for (std::size_t k = 0; k < c.fields.size(); ++k)
      EXPECT_NEAR(o.fields[k].value, c.fields[k], 1e-14 * c.fields[k]) << o.fields[k].name;
  }
}

// A bar at one price puts every Camarilla level exactly on the close; the
// pivot (H + L + C) / 3 itself need not land there (0.1 gives
// 0.10000000000000002).
TEST(Pivots, CamarillaOfAFlatBar) {
  IndicatorBox e = make("Camarilla", {});
  ASSERT_TRUE(e);
  const Out o = step(*e, ohlcv(0.1, 0.1, 0.1, 0.1));
  EXPECT_EQ(o["pp"], 0.10000000000000002);
  for (std::string_view f : {"r1", "r2", "r3", "r4", "s1", "s2", "s3", "s4"})
    EXPECT_EQ(o[f], 0.1) << f;
}

}  // namespace
}  // namespace tolvex::profiles_test
