// Trend types through the whole engine, as a client meets them: built by
// name from a scan specification, stepped over candle documents, their
// named outputs selected by field, and their construction errors replied.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "screener.h"

namespace tolvex::screener {
namespace {

std::string command(const std::string& spec, const std::string& cmd) {
  auto s = Screener::create(spec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  if (!s.ok()) return {};
  return std::move(s).value()->command(cmd);
}

// Array-form candles [time, open, high, low, close, volume] stepping by
// `step` from `first`, each bar 0.5 either side of its close.
std::string candles(double first, double step, int n) {
  std::string out = "[";
  char buf[128];
  for (int i = 0; i < n; ++i) {
    const double c = first + step * i;
    std::snprintf(buf, sizeof buf, "%s[%d,%g,%g,%g,%g,100]", i ? "," : "", i + 1, c, c + 0.5,
                  c - 0.5, c);
    out += buf;
  }
  out += "]";
  return out;
}

TEST(TrendScan, NamedOutputsSelectTheRisingSymbol) {
  // A steady rise keeps SuperTrend long and makes every bar Aroon's newest
  // high (up = 100); a steady fall turns SuperTrend short.
  const std::string spec =
      R"({"universe":["DOWN","UP"],"condition":{"type":"all","conditions":[)"
      R"({"type":"cmp","left":{"kind":"indicator","name":"SuperTrend","params":[3,1.5],)"
      R"("field":"direction"},"op":"gt","right":{"kind":"const","value":0}},)"
      R"({"type":"cmp","left":{"kind":"indicator","name":"Aroon","params":[2],"field":"up"},)"
      R"("op":"ge","right":{"kind":"const","value":100}}]}})";
  const std::string data = R"({"cmd":"scan","data":{"UP":)" + candles(10, 1, 8) + R"(,"DOWN":)" +
                           candles(20, -1, 8) + "}}";
  EXPECT_EQ(command(spec, data),
            R"({"matches":[{"symbol":"UP","matched":true,"values":{"Aroon(2).up":100.0,)"
            R"("SuperTrend(3,1.5).direction":1.0}}],"scanned":2})");
}

TEST(TrendScan, StopValueReportedAtTheLatestStep) {
  // TimeBasedStop(4) after 6 bars is capped at 1; the step stop of the
  // rise 10 .. 15 by 1 trails at 1 * trunc(15 - 1) = 14.
  const std::string spec =
      R"({"universe":["UP"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"StepTrailingStop","params":[1]},"op":"lt","right":{"kind":"indicator",)"
      R"("name":"TimeBasedStop","params":[4]}}})";
  const std::string data = R"({"cmd":"scan","data":{"UP":)" + candles(10, 1, 6) + "}}";
  EXPECT_EQ(command(spec, data), R"({"matches":[],"scanned":1})");
  const std::string flipped =
      R"({"universe":["UP"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"StepTrailingStop","params":[1]},"op":"gt","right":{"kind":"indicator",)"
      R"("name":"TimeBasedStop","params":[4]}}})";
  EXPECT_EQ(command(flipped, data),
            R"j({"matches":[{"symbol":"UP","matched":true,"values":{"StepTrailingStop(1)":14.0,)j"
            R"j("TimeBasedStop(4)":1.0}}],"scanned":1})j");
}

TEST(TrendScan, ConstructionErrorsAreReplied) {
  const std::string spec =
      R"({"universe":["UP"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"ZigZag","params":[1]},"op":"gt","right":{"kind":"const","value":0}}})";
  const std::string data = R"({"cmd":"scan","data":{"UP":)" + candles(10, 1, 3) + "}}";
  const std::string reply = command(spec, data);
  EXPECT_NE(reply.find("invalid parameters for indicator ZigZag: invalid period: ZigZag "
                       "threshold must be a finite fraction in (0, 1)"),
            std::string::npos)
      << reply;
  EXPECT_NE(reply.find(R"("ok":false)"), std::string::npos) << reply;
}

}  // namespace
}  // namespace tolvex::screener
