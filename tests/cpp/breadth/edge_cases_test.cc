// What the breadth types do with unusual steps: a broken bar beside the
// snapshot, a snapshot without members, volumes that overflow.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "series.h"

namespace tolvex::testing {
namespace {

using test_support::expect_values;
using test_support::Match;

// Snapshots that move every type, flags included.
std::vector<CrossSection> market() {
  return {section({{1, 10, true, false, true, false}, {-1, 5, false, true}, {0, 1}}),
          section({{-2, 3, false, true}, {-1, 4, false, true, false, true}, {1, 8}}),
          section({{3, 7, true, false, true, true}, {2, 2, true}, {0, 9}}),
          section({{1, 1}, {-4, 6, false, true, true}, {2, 5, true, false, false, true}})};
}

// Breadth describes the market, not the symbol's bar: a bar that fails every
// candle rule changes nothing when the step carries a snapshot.
TEST(BreadthEdges, TheBarIsNotRead) {
  const std::vector<CrossSection> steps = market();
  for (const IndicatorRow& row : breadth_rows()) {
    SCOPED_TRACE(std::string(row.name));
    IndicatorBox clean = build(row.name, {row.typical.span().begin(), row.typical.span().end()});
    IndicatorBox broken = build(row.name, {row.typical.span().begin(), row.typical.span().end()});
    ASSERT_TRUE(clean && broken);
    for (const CrossSection& s : steps) {
      const std::optional<double> want = step(*clean, &s);
      expect_values(Values{step(*broken, &s, broken_bar())}, Values{want}, Match{});
    }
  }
}

// A snapshot without members is no snapshot: nothing comes out (no 0 / 0
// share) and the following values are those of the series without it.
TEST(BreadthEdges, MemberlessSnapshotIsSkipped) {
  const std::vector<CrossSection> steps = market();
  const CrossSection empty;
  for (const IndicatorRow& row : breadth_rows()) {
    SCOPED_TRACE(std::string(row.name));
    const std::vector<double> params(row.typical.span().begin(), row.typical.span().end());
    IndicatorBox plain = build(row.name, params);
    IndicatorBox gapped = build(row.name, params);
    ASSERT_TRUE(plain && gapped);
    for (const CrossSection& s : steps) {
      EXPECT_EQ(step(*gapped, &empty), kNone);
      expect_values(Values{step(*gapped, &s)}, Values{step(*plain, &s)}, Match{});
    }
  }
}

// Member volumes are finite, their sum need not be: TRIN gives nothing
// rather than the 0 or NaN an infinite volume would make, nor the infinity
// a tiny volume ratio makes of finite sums, and keeps going.
TEST(BreadthEdges, TrinRefusesOverflowingVolume) {
  IndicatorBox ev = build("Trin");
  ASSERT_TRUE(ev);
  const CrossSection up = section({{1, 1e308}, {2, 1e308}, {-1, 5}});
  const CrossSection down = section({{1, 5}, {-1, 1e308}, {-2, 1e308}});
  const CrossSection both = section({{1, 1e308}, {2, 1e308}, {-1, 1e308}, {-2, 1e308}});
  // (2 / 1) / (1 / 1e308) overflows although every sum is finite.
  const CrossSection quotient = section({{1, 0.5}, {2, 0}, {-1, 1e308}});
  const CrossSection fine = section({{1, 1e308}, {-1, 1e308}});
  expect_values(run(*ev, {&up, &down, &both, &quotient, &fine}), {kNone, kNone, kNone, kNone, 1.0},
                Match{});
}

}  // namespace
}  // namespace tolvex::testing
