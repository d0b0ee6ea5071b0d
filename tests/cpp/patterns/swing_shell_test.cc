// How the swing-point patterns step: no value until their pivots exist,
// then 0 on every bar but one that confirms a pivot completing the
// pattern, and the 5 % reversal rule of the tracker at its edges. Series
// worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/patterns_series.h"
#include "registry.h"

namespace tolvex::patterns_test {
namespace {

using test_support::expect_values;
using test_support::ohlcv;

const char* const kPivotTypes[] = {"Abcd",
                                   "Bat",
                                   "Butterfly",
                                   "Crab",
                                   "CupAndHandle",
                                   "Cypher",
                                   "DoubleTopBottom",
                                   "FlagPennant",
                                   "Gartley",
                                   "HeadAndShoulders",
                                   "RectangleRange",
                                   "Shark",
                                   "ThreeDrives",
                                   "Triangle",
                                   "TripleTopBottom",
                                   "Wedge"};

TEST(SwingShell, DoubleTopSignOnlyOnTheConfirmingBar) {
  // 100 opens the up leg; 90 confirms the high 100; 102 the low 90; 96
  // (<= 102 * 0.95 = 96.9) the high 102: 100 and 102 are level, a double
  // top. 97 and 95 confirm nothing (95 extends the down leg); 101 (>= 95 *
  // 1.05 = 99.75) confirms the low 95, and 90 / 95 are 5.3 % apart.
  const Values got = run_flat("DoubleTopBottom", {100, 90, 102, 96, 97, 95, 101, 100});
  expect_values(got, {kNone, kNone, kNone, -1.0, 0.0, 0.0, 0.0, 0.0}, {});
}

TEST(SwingShell, FirstValueWhenTheLastNeededPivotIsConfirmed) {
  // Pivots at 100 (high), 90, 100, 90, ... confirmed on bars 1, 2, 3, ...:
  // a type keeping k pivots answers from bar k on.
  std::vector<double> zig;
  for (int i = 0; i < 10; ++i) zig.push_back(i % 2 == 0 ? 100 : 90);
  for (const char* name : kPivotTypes) {
    const std::size_t k = build(name)->warmup() - 1;
    const Values got = run_flat(name, zig);
    EXPECT_EQ(test_support::first_value(got), static_cast<long>(k)) << name;
  }
}

TEST(SwingShell, RisingBarsNeverConfirmAPivot) {
  // Every bar a new high, and the lows 10 % under the leg's extreme: each
  // bar only extends the first leg, so no type ever answers.
  std::vector<Candle> bars;
  for (int i = 0; i < 40; ++i) {
    const double high = 100 + i;
    bars.push_back(ohlcv(high - 1, high, high * 0.9 - 1, high - 1));
  }
  for (const char* name : kPivotTypes) {
    const Values got = run(name, bars);
    EXPECT_EQ(test_support::first_value(got), -1) << name;
  }
}

TEST(SwingShell, ReversalThresholdIsTheDoubleProduct) {
  // Pivots 100 (high) and 90 (low), then a rise to 102. The bound for the
  // reversal off 102 is 102 * 0.95 = 96.89999999999999, so a low of 96.9
  // confirms nothing and the list stays at two pivots; 96.8 confirms 102.
  const Values miss = run_flat("DoubleTopBottom", {100, 90, 102, 96.9});
  expect_values(miss, {kNone, kNone, kNone, kNone}, {});
  const Values hit = run_flat("DoubleTopBottom", {100, 90, 102, 96.8});
  expect_values(hit, {kNone, kNone, kNone, -1.0}, {});
  // 110 * 0.95 is exactly 104.5: a low on the bound confirms.
  const Values exact = run_flat("DoubleTopBottom", {100, 90, 110, 104.5});
  expect_values(exact, {kNone, kNone, kNone, 0.0}, {});
  // Off a low the bound is inclusive too: 110 * 1.05 is exactly 115.5.
  // Pivots 90, 120, 110 make a flag on a rising pole (retracement 10 < 15).
  const Values on = run_flat("FlagPennant", {100, 90, 120, 110, 115.5});
  expect_values(on, {kNone, kNone, kNone, 0.0, 1.0}, {});
  const Values under = run_flat("FlagPennant", {100, 90, 120, 110, 115.4});
  expect_values(under, {kNone, kNone, kNone, 0.0, 0.0}, {});
}

TEST(SwingShell, ZeroPricesConfirmAPivotOnEveryBar) {
  // At 0 both bounds are 0 and reached by the next bar, so each bar from
  // the second on confirms a pivot at the same price: the kinds must come
  // from the tracker, not from comparing prices. Three level zeros make a
  // double top or bottom by the last pivot's kind; a pole of 0 is no flag.
  const std::vector<double> zeros(6, 0.0);
  expect_values(run_flat("DoubleTopBottom", zeros), {kNone, kNone, kNone, -1.0, 1.0, -1.0}, {});
  expect_values(run_flat("FlagPennant", zeros), {kNone, kNone, kNone, 0.0, 0.0, 0.0}, {});
}

TEST(SwingShell, NewExtremeWithADeepLowOnlyExtendsTheLeg) {
  // After 100 (high) and 90 (low) the leg up to 110: a bar with high 112
  // and low 80 (far under 110 * 0.95) only extends it. The next low of 106
  // (<= 112 * 0.95 = 106.4) confirms the high 112, and 112 (>= 111.3) the
  // low 106: the flag 90 -> 112 retraced by 6 of 22.
  const std::vector<Candle> bars = {flat(100), flat(90), flat(110), ohlcv(100, 112, 80, 100),
                                    flat(106), flat(112)};
  expect_values(run("FlagPennant", bars), {kNone, kNone, kNone, kNone, 0.0, 1.0}, {});
}

}  // namespace
}  // namespace tolvex::patterns_test
