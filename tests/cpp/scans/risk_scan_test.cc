// Risk measures through a whole scan: an infinite profit factor is a value
// that comparisons read, but not one the result document reports.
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

}  // namespace
}  // namespace tolvex::screener
