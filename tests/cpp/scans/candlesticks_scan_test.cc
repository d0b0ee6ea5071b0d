// Candlestick types through the whole engine, as a client drives it: a
// pattern at the latest step selects the symbol, a named Heikin-Ashi
// output ranks it, and a bad period comes back as an error reply.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "screener.h"

namespace tolvex::screener {
namespace {

std::unique_ptr<Screener> fresh(const std::string& spec) {
  auto s = Screener::create(spec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return s.ok() ? std::move(s).value() : nullptr;
}

constexpr const char* kEngulfingSpec =
    R"({"universe":["AAA","BBB","CCC"],)"
    R"("condition":{"type":"cmp","left":{"kind":"indicator","name":"Engulfing"},)"
    R"("op":"eq","right":{"kind":"const","value":1}},)"
    R"("rank":{"by":{"kind":"indicator","name":"HeikinAshi","field":"close"},"desc":true}})";

// AAA's match: the Heikin-Ashi close of its last bar is
// (99 + 107 + 98 + 106) / 4. The labels hold "()", so the raw strings need
// a delimiter.
constexpr const char* kAaaMatch =
    R"x({"matches":[{"symbol":"AAA","matched":true,"values":{"Engulfing()":1.0,)x"
    R"x("HeikinAshi().close":102.5},"score":102.5})x";

// Candles as [time, open, high, low, close].
TEST(CandlestickScan, PatternAtTheLatestStepSelects) {
  auto s = fresh(kEngulfingSpec);
  ASSERT_TRUE(s);
  // AAA ends on a bullish engulfing, BBB on a bearish one, CCC had the
  // bullish one a bar earlier.
  const std::string scan = R"({"cmd":"scan","data":{)"
                           R"("AAA":[[1,100,101,99,100.5],[2,105,106,99,100],[3,99,107,98,106]],)"
                           R"("BBB":[[1,100,101,99,100.5],[2,100,106,99,105],[3,106,107,98,99]],)"
                           R"("CCC":[[1,105,106,99,100],[2,99,107,98,106],[3,106,108,105,107]]}})";
  EXPECT_EQ(s->command(scan), std::string(kAaaMatch) + R"(],"scanned":3})");
}

// The live universe gives the same answer, one bar at a time.
TEST(CandlestickScan, LiveFeedAgreesWithTheBatchScan) {
  auto s = fresh(kEngulfingSpec);
  ASSERT_TRUE(s);
  for (const char* bar : {"[1,100,101,99,100.5]", "[2,105,106,99,100]", "[3,99,107,98,106]"})
    ASSERT_EQ(s->command(std::string(R"({"cmd":"feed","symbol":"AAA","candle":)") + bar + "}"),
              R"({"ok":true})");
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"),
            std::string(kAaaMatch) + R"(],"scanned":1,"missing":["BBB","CCC"]})");
}

TEST(CandlestickScan, BadPeriodIsAnErrorReply) {
  auto s = fresh(R"({"universe":["AAA"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
                 R"("name":"SmoothedHeikinAshi","params":[16777217]},"op":"gt",)"
                 R"("right":{"kind":"const","value":0}}})");
  ASSERT_TRUE(s);
  const std::string reply =
      R"x({"error":"unknown indicator: SmoothedHeikinAshi: invalid parameters for indicator )x"
      R"x(SmoothedHeikinAshi: invalid period: period exceeds the maximum supported window )x"
      R"x(length (see MAX_PERIOD)","ok":false})x";
  EXPECT_EQ(s->command(R"({"cmd":"scan","data":{"AAA":[[1,100,101,99,100.5]]}})"), reply);
}

}  // namespace
}  // namespace tolvex::screener
