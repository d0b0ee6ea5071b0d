// Every type stepped through one small market: books that change best
// quotes and depth, a step without a book (the close is then the mid), a
// step without trades, a trade of size 0, and a step whose close is NaN and
// has no book (no mid: the mid-based types skip it, the others do not).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "harness.h"

namespace tolvex::test {
namespace {

// The same market as STEPS in expected_values.py.
const std::vector<Step>& market() {
  static const std::vector<Step> steps = {
      {book({{99, 3}, {98, 5}}, {{101, 1}, {102, 4}}), 100, {buy(101, 2), sell(99, 1)}},
      {std::nullopt, 100.5, {buy(100.8, 4)}},
      {book({{100, 2}, {99, 2}, {97, 6}}, {{101, 3}, {103, 1}}), 100, {}},
      {book({{100, 1}}, {{100.5, 2}}), 100, {sell(100, 3), buy(100.5, 0), sell(100.2, 2)}},
      {book({{101, 4}, {100, 1}}, {{102, 2}, {103, 3}}), 101, {buy(102, 5)}},
      {book({{101, 2}, {100, 1}}, {{102, 2}, {103, 3}}),
       101,
       {sell(101, 1), sell(101.5, 2), buy(102, 1)}},
      {std::nullopt, std::nan(""), {buy(103, 1)}},
      {book({{102, 1}, {101, 2}}, {{103, 1}, {104, 2}}), 102, {buy(103, 2), sell(102, 1)}},
  };
  return steps;
}

struct Case {
  const char* name;
  std::vector<double> params;
  Values want;
  double rel;  // 0: bit-exact
};

class MarketValues : public ::testing::TestWithParam<Case> {};

TEST_P(MarketValues, MatchTheDefinitions) {
  const Case& c = GetParam();
  expect_values(run(c.name, c.params, market()), c.want, c.rel);
}

// From expected_values.py, which recomputes every window from scratch. The
// running sums of the types round differently, hence a tolerance for those.
INSTANTIATE_TEST_SUITE_P(
    Microstructure, MarketValues,
    ::testing::Values(
        Case{"SignedVolume", {}, {-1, 4, kNone, -2, 5, 1, 1, -1}, 0},
        Case{"CumulativeVolumeDelta", {}, {1, 5, kNone, 0, 5, 3, 4, 5}, 0},
        Case{"EffectiveSpread",
             {},
             {200.0, 59.701492537312866, kNone, 9.975062344139085, 98.52216748768473,
              98.52216748768473, kNone, 97.5609756097561},
             0},
        Case{"Pin", {4}, {kNone, kNone, kNone, 0, 0, 0, 0, 0.5}, 0},
        Case{"TradeImbalance",
             {3},
             {kNone, 0.7142857142857143, kNone, -1.0, 0.42857142857142855, -0.5, 0.0, 0.5},
             0},
        Case{"TradeSignAutocorrelation", {3}, {kNone, -1, kNone, -1, -1, 0, 0, 0}, 0},
        Case{"AmihudIlliquidity",
             {2},
             {kNone, 0.00012335784507894299, kNone, 1.8265319332143687e-05, 2.2440550930090796e-05,
              3.6251563127415794e-05, 7.144838040535877e-05, 4.782438698708179e-05},
             1e-12},
        Case{"KylesLambda",
             {3},
             {kNone, kNone, kNone, 0.07142857142857144, 0.19230769230769232, 0.0, kNone,
              0.28571428571428575},
             1e-12},
        Case{"RollMeasure",
             {3},
             {kNone, kNone, kNone, 0.9899494936611638, 1.367073110293988, 0.7071067811865476,
              0.23570226039551587, 0.0},
             1e-12},
        Case{"RealizedSpread",
             {2},
             {kNone, 100.0, kNone, 49.87531172069826, -199.50124688279303, 98.52216748768473, kNone,
              -98.52216748768473},
             0},
        Case{"Vpin", {4, 2}, {kNone, kNone, kNone, 0.75, 1.0, 0.75, 0.75, 0.75}, 0},
        Case{"OrderFlowImbalance", {2}, {kNone, kNone, kNone, -3, 3, 4, kNone, 1}, 0},
        Case{"DepthSlope", {}, {4.5, kNone, 1.6071428571428572, 0, 2, 2, kNone, 2}, 1e-12}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::test
