// Risk measures through a whole scan: an infinite profit factor is a value
// that comparisons read, but not one the result document reports; the two
// reference measures take their reference from a reference symbol, from the
// symbol's own series or from the live step, and a step without one neither
// yields a value nor advances their windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "screener.h"

namespace tolvex::screener {
namespace {

std::string scan(const std::string& spec, const std::string& data) {
  auto s = Screener::create(spec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return s.value()->command(R"({"cmd":"scan","data":)" + data + "}");
}

// A spec over `universe` whose condition is left > -1000 for the given
// operand (an indicator, or arithmetic around one).
std::string spec_over(const std::string& universe, const std::string& left) {
  return R"({"universe":)" + universe + R"(,"condition":{"type":"cmp","left":)" + left +
         R"(,"op":"gt","right":{"kind":"const","value":-1000}}})";
}

const std::string kInformation = R"({"kind":"indicator","name":"InformationRatio","params":[2]})";
const std::string kTreynor = R"({"kind":"indicator","name":"TreynorRatio","params":[2,0]})";

// Closes 0.02, 0.05 against references 0.01, 0.02: differences 0.01, 0.03
// give an information ratio of 0.02 / sqrt(0.0002) = sqrt(2); the beta is
// 0.03 / 0.01 = 3, so the Treynor ratio is 0.035 / 3.
const std::string kInformationValue = R"j("InformationRatio(2)":1.41421356)j";
const std::string kTreynorValue = R"j("TreynorRatio(2,0)":0.01166667)j";

TEST(RiskScan, InfiniteProfitFactorHoldsAComparisonButIsNotReported) {
  const std::string spec =
      R"({"universe":["A","B"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"ProfitFactor","params":[3]},"op":"gt","right":{"kind":"const","value":100}}})";
  // A only gained; B gained 0.03 and lost 0.01.
  const std::string data = R"({"A":{"candles":[[1,1,1,1,0.01],[2,1,1,1,0.02],[3,1,1,1,0.03]]},)"
                           R"("B":{"candles":[[1,1,1,1,0.01],[2,1,1,1,-0.01],[3,1,1,1,0.02]]}})";
  EXPECT_EQ(scan(spec, data),
            R"({"matches":[{"symbol":"A","matched":true,"values":{}}],"scanned":2})");
}

TEST(RiskScan, TreynorRatioReadsTheReferenceSymbol) {
  const std::string spec =
      R"({"universe":["A","R"],"reference":"R","condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"TreynorRatio","params":[2,0]},"op":"gt","right":{"kind":"const","value":0}}})";
  // A: returns 0.01, 0.03 against reference returns 0.01, 0.02: mean 0.02,
  // beta = cov / var = 0.00005 / 0.000025 = 2, ratio 0.01. R against
  // itself: beta 1, ratio = its mean 0.015.
  const std::string data = R"({"A":{"candles":[[1,1,1,1,0.01],[2,1,1,1,0.03]]},)"
                           R"("R":{"candles":[[1,1,1,1,0.01],[2,1,1,1,0.02]]}})";
  // The labels hold ")", so the raw strings need their own delimiter.
  EXPECT_EQ(
      scan(spec, data),
      R"j({"matches":[{"symbol":"A","matched":true,"values":{"TreynorRatio(2,0)":0.01}},)j"
      R"j({"symbol":"R","matched":true,"values":{"TreynorRatio(2,0)":0.015}}],"scanned":2})j");
}

// R's first bar comes at A's third: A's first two steps have no reference,
// so with a window of 2 the values come from its last two steps alone, and
// a window of 3 has no value yet.
TEST(RiskScan, ReferenceSymbolStartingLateLeavesTheEarlierStepsOut) {
  const std::string data = R"({"A":[[1,1,1,1,0.5],[2,1,1,1,-0.7],[3,1,1,1,0.02],[4,1,1,1,0.05]],)"
                           R"("R":[[3,1,1,1,0.01],[4,1,1,1,0.02]]})";
  const std::string universe = R"(["A","R"],"reference":"R")";
  EXPECT_EQ(scan(spec_over(universe, kInformation), data),
            R"({"matches":[{"symbol":"A","matched":true,"values":{)" + kInformationValue +
                R"j(}},{"symbol":"R","matched":true,"values":{"InformationRatio(2)":0.0}}],)j"
                R"("scanned":2})");
  EXPECT_EQ(scan(spec_over(universe, kTreynor), data),
            R"({"matches":[{"symbol":"A","matched":true,"values":{)" + kTreynorValue +
                R"j(}},{"symbol":"R","matched":true,"values":{"TreynorRatio(2,0)":0.015}}],)j"
                R"("scanned":2})");
  const std::string three = R"({"kind":"indicator","name":"InformationRatio","params":[3]})";
  EXPECT_EQ(scan(spec_over(universe, three), data), R"({"matches":[],"scanned":2})");
}

TEST(RiskScan, OwnReferenceSeriesSuppliesTheFeed) {
  const std::string a = R"("A":{"candles":[[1,1,1,1,0.02],[2,1,1,1,0.05]],)"
                        R"("reference":[[1,1,1,1,0.01],[2,1,1,1,0.02]]})";
  EXPECT_EQ(scan(spec_over(R"(["A"])", kInformation), "{" + a + "}"),
            R"({"matches":[{"symbol":"A","matched":true,"values":{)" + kInformationValue +
                R"(}}],"scanned":1})");
  EXPECT_EQ(scan(spec_over(R"(["A"])", kTreynor), "{" + a + "}"),
            R"({"matches":[{"symbol":"A","matched":true,"values":{)" + kTreynorValue +
                R"(}}],"scanned":1})");
  // B has no reference of its own and the spec names no reference symbol.
  EXPECT_EQ(scan(spec_over(R"(["A","B"])", kTreynor), "{" + a + R"(,"B":[[1,1,1,1,0.02]]})"),
            R"({"error":"indicator TreynorRatio needs the reference feed, which this scan does )"
            R"(not supply","ok":false})");
}

// Live steps: a direct operand refuses a step without a reference; inside
// arithmetic the step is taken, yields nothing and leaves the window as it
// was. Either way the -0.7 of that step stays out of the value.
TEST(RiskScan, LiveStepsWithAndWithoutAReference) {
  const std::string with1 = R"({"cmd":"feed","symbol":"A","candle":[1,1,1,1,0.02],)"
                            R"("feeds":{"reference":0.01}})";
  const std::string without = R"({"cmd":"feed","symbol":"A","candle":[2,1,1,1,-0.7]})";
  const std::string with2 = R"({"cmd":"feed","symbol":"A","candle":[3,1,1,1,0.05],)"
                            R"("feeds":{"reference":0.02}})";
  const std::string evaluate = R"({"cmd":"evaluate"})";
  const std::string matched = R"({"matches":[{"symbol":"A","matched":true,"values":{)";

  for (const std::string& left : {kInformation, kTreynor}) {
    SCOPED_TRACE(left);
    auto s = Screener::create(spec_over(R"(["A"])", left));
    ASSERT_TRUE(s.ok());
    Screener& live = *s.value();
    EXPECT_EQ(live.command(with1), R"({"ok":true})");
    const std::string name = left == kInformation ? "InformationRatio" : "TreynorRatio";
    EXPECT_EQ(live.command(without), R"({"error":"indicator )" + name +
                                         R"( needs the reference feed, which this scan does )"
                                         R"(not supply","ok":false})");
    EXPECT_EQ(live.command(with2), R"({"ok":true})");
    EXPECT_EQ(live.command(evaluate),
              matched + (left == kInformation ? kInformationValue : kTreynorValue) +
                  R"(}}],"scanned":1})");
  }

  const std::string nested =
      R"({"kind":"add","left":)" + kInformation + R"(,"right":{"kind":"const","value":0}})";
  auto s = Screener::create(spec_over(R"(["A"])", nested));
  ASSERT_TRUE(s.ok());
  Screener& live = *s.value();
  EXPECT_EQ(live.command(with1), R"({"ok":true})");
  EXPECT_EQ(live.command(without), R"({"ok":true})");
  EXPECT_EQ(live.command(evaluate), R"({"matches":[],"scanned":1})");
  EXPECT_EQ(live.command(with2), R"({"ok":true})");
  EXPECT_EQ(live.command(evaluate),
            R"j({"matches":[{"symbol":"A","matched":true,"values":{"add(InformationRatio(2),)j"
            R"j(const(0))":1.41421356}}],"scanned":1})j");
}

}  // namespace
}  // namespace tolvex::screener
