// The directional-movement core on bars picked to reach its branches; the
// expected moves are read off the bars by hand.
#include <gtest/gtest.h>

#include "trend/trend_series.h"

namespace tolvex::trend_test {
namespace {

// With n = 1 the Wilder sum of one term is the term, so PlusDm(1) and
// MinusDm(1) give each bar's raw directional movement.
TEST(DirectionalMovement, MovesOfOneBar) {
  struct Case {
    const char* what;
    Bar prev, bar;
    double plus, minus;
  };
  const Case cases[] = {
      {"higher high wins", range(10, 9), range(11, 8.5), 1, 0},
      {"lower low wins", range(10, 9), range(10.2, 8), 0, 1},
      {"inside bar", range(10, 9), range(9.8, 9.2), 0, 0},
      {"equal moves cancel", range(10, 9), range(10.5, 8.5), 0, 0},
      {"no new high, no new low", range(10, 9), range(10, 9.5), 0, 0},
  };
  for (const Case& c : cases) {
    auto plus = values(run("PlusDm", {1}, {c.prev, c.bar}));
    auto minus = values(run("MinusDm", {1}, {c.prev, c.bar}));
    EXPECT_EQ(plus, (Values{kNone, c.plus})) << c.what;
    EXPECT_EQ(minus, (Values{kNone, c.minus})) << c.what;
  }
}

// Identical bars move nothing and have no range: every directional value
// is the fixed 0 of a zero denominator, never NaN.
TEST(DirectionalMovement, IdenticalBarsGiveZeros) {
  const std::vector<Bar> bars(8, Bar{5, 5, 5, 5});
  for (const char* name : {"PlusDi", "MinusDi", "Dx", "Adxr"}) {
    for (const auto& v : values(run(name, {2}, bars))) {
      if (v) {
        EXPECT_EQ(*v, 0.0) << name;
      }
    }
  }
  auto adx = run("Adx", {2}, bars);
  EXPECT_EQ(field(adx, "adx").back(), 0.0);
  EXPECT_EQ(field(adx, "minus_di").back(), 0.0);
}

// The Wilder sum adds its first n terms before it starts to decay:
// +DM of 1, 2, 3 (n = 2): 1 + 2 = 3, then 3 + (3 - 3 / 2) = 4.5.
// The bars close on their highs, so every true range is the bar's +DM:
// +DI is 100 and DX 100;
// ADX is the mean of the first two DX values, on bar 2n = 4.
TEST(DirectionalMovement, WilderSumAndFirstValues) {
  auto up = [](double high, double low) { return Bar{low, high, low, high}; };
  const std::vector<Bar> bars = {up(10, 9), up(11, 10), up(13, 11), up(16, 13), up(17, 16)};
  EXPECT_EQ(values(run("PlusDm", {2}, bars)), (Values{kNone, kNone, 3.0, 4.5, 3.25}));
  EXPECT_EQ(values(run("PlusDi", {2}, bars)), (Values{kNone, kNone, 100.0, 100.0, 100.0}));
  auto adx = run("Adx", {2}, bars);
  EXPECT_EQ(test_support::first_where(adx, [](const Step& s) { return s.value.has_value(); }), 3);
  EXPECT_EQ(field(adx, "adx")[3], 100.0);
  // The primary value is +DI.
  EXPECT_EQ(adx[3].value, 100.0);
  EXPECT_EQ(test_support::first_value(values(run("Adxr", {2}, bars))), 4);
}

}  // namespace
}  // namespace tolvex::trend_test
