// Profile and calendar types used the way a client uses them: named inline
// in a specification, fed whole series by "scan" or step by step by "feed",
// and read back from the result document.
#include <gtest/gtest.h>

#include <string>

#include "screener.h"

namespace tolvex::screener {
namespace {

// ValueArea(5,5,0.7).poc above 3, and the Asian session range of the local
// day (two hours ahead of UTC) at least 0.5.
constexpr const char* kSpec =
    R"({"universe":["AAA","BBB"],"condition":{"type":"all","conditions":[)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"ValueArea","params":[5,5,0.7],)"
    R"("field":"poc"},"op":"gt","right":{"kind":"const","value":3}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"SessionRange","params":[120],)"
    R"("field":"asia"},"op":"ge","right":{"kind":"const","value":0.5}}]}})";

// Five hourly bars from 18:00 UTC over [0, 5] with unit bins: the outer bars
// carry no volume and the three inner ones the given volumes. The last bar,
// at 22:00 UTC, opens the local day, so the Asian range is its own 0.5.
std::string candles(int v1, int v2, int v3) {
  const long long t = 18 * 3600000LL;
  auto bar = [](long long time, const std::string& ohlcv) {
    return "[" + std::to_string(time) + "," + ohlcv + "]";
  };
  return "[" + bar(t, "0.2,0.5,0,0.2,0") + "," +
         bar(t + 3600000, "1.5,1.8,1.2,1.5," + std::to_string(v1)) + "," +
         bar(t + 7200000, "2.5,2.8,2.2,2.5," + std::to_string(v2)) + "," +
         bar(t + 10800000, "3.5,3.8,3.2,3.5," + std::to_string(v3)) + "," +
         bar(t + 14400000, "4.8,5,4.5,4.8,0") + "]";
}

// AAA's heaviest bin is bin 2 (centre 2.5), BBB's bin 3 (centre 3.5).
const std::string kAaa = candles(2, 5, 2);
const std::string kBbb = candles(2, 2, 5);
const std::string kMatch =
    R"({"matches":[{"symbol":"BBB","matched":true,"values":{"SessionRange(120).asia":0.5,)"
    R"("ValueArea(5,5,0.7).poc":3.5}}],"scanned":2})";

TEST(ProfilesScan, ValueAreaAndSessionRangeInOneScan) {
  auto s = Screener::create(kSpec);
  ASSERT_TRUE(s.ok()) << s.error().display();
  EXPECT_EQ(
      s.value()->command(R"({"cmd":"scan","data":{"AAA":)" + kAaa + R"(,"BBB":)" + kBbb + "}}"),
      kMatch);
}

TEST(ProfilesScan, FedStepByStepGivesTheSameMatches) {
  auto s = Screener::create(kSpec);
  ASSERT_TRUE(s.ok()) << s.error().display();
  auto& screener = *s.value();
  ASSERT_EQ(screener.command(R"({"cmd":"feed_batch","symbol":"AAA","candles":)" + kAaa + "}"),
            R"({"ok":true})");
  ASSERT_EQ(screener.command(R"({"cmd":"feed_batch","symbol":"BBB","candles":)" + kBbb + "}"),
            R"({"ok":true})");
  EXPECT_EQ(screener.command(R"({"cmd":"evaluate"})"), kMatch);
}

TEST(ProfilesScan, BadParametersAreRefusedByName) {
  auto s = Screener::create(
      R"({"universe":["AAA"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"CompositeProfile","params":[5,5,1.5],"field":"vah"},"op":"gt",)"
      R"("right":{"kind":"const","value":0}}})");
  ASSERT_TRUE(s.ok()) << s.error().display();
  const std::string reply = s.value()->command(R"({"cmd":"scan","data":{"AAA":)" + kAaa + "}}");
  EXPECT_NE(reply.find("invalid parameters for indicator CompositeProfile: invalid parameter: "
                       "value_area_pct must be in (0, 1]"),
            std::string::npos)
      << reply;
}

}  // namespace
}  // namespace tolvex::screener
