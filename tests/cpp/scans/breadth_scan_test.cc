// The breadth types end to end: scans with supplied "sections", scans that
// synthesise the snapshot (step-synchronised, one symbol short or all of
// them, on different calendars), a breadth type inside a look-back, live
// steps with and without a cross-section, and the feed errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "screener.h"

namespace tolvex::screener {
namespace {

std::unique_ptr<Screener> screener(const std::string& spec) {
  auto s = Screener::create(spec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return s.ok() ? std::move(s).value() : nullptr;
}

std::string indicator(const std::string& name, const std::string& params = "") {
  return R"({"kind":"indicator","name":")" + name + R"(","params":[)" + params + "]}";
}

// A condition that holds whenever `expr` has a value, so a match reports it.
std::string defined(const std::string& expr) {
  return R"({"type":"cmp","left":)" + expr +
         R"(,"op":"ne","right":{"kind":"const","value":-12345}})";
}

std::string list(std::initializer_list<std::string> items) {
  std::string out = "[";
  for (const std::string& i : items) out += (out.size() > 1 ? "," : "") + i;
  return out + "]";
}

// A spec over `universe` whose condition needs every one of `exprs` defined.
std::string spec(const std::string& universe, std::initializer_list<std::string> exprs,
                 const std::string& extra = "") {
  std::string conditions = "[";
  for (const std::string& e : exprs) {
    if (conditions.size() > 1) conditions += ',';
    conditions += defined(e);
  }
  return R"({"universe":)" + universe + extra + R"(,"condition":{"type":"all","conditions":)" +
         conditions + "]}}";
}

// A flat bar at `close` with volume 10.
std::string candle(int t, int close) {
  const std::string c = std::to_string(close);
  std::string out = "[";
  out += std::to_string(t);
  for (int k = 0; k < 4; ++k) out += "," + c;
  return out + ",10]";
}

std::string scan(const std::string& data) {
  return R"({"cmd":"scan","data":)" + data + "}";
}

std::string match(const std::string& symbol, const std::string& values) {
  return R"({"symbol":")" + symbol + R"(","matched":true,"values":{)" + values + "}}";
}

std::string error(const std::string& message) {
  return R"({"error":")" + message + R"(","ok":false})";
}

const std::string kOk = R"({"ok":true})";
const std::string kEvaluate = R"({"cmd":"evaluate"})";
const std::string kEmptyMembers =
    "invalid input data: invalid cross-section: cross-section must contain at least one member";

// Members are [change, volume, new_high, new_low]. Snapshot by snapshot:
// A, D = (2, 1), (0, 2), (2, 1); AV, DV = (200, 50), (-0, 40), (80, 20);
// NH, NL = (2, 1), (0, 1), (1, 0).
const std::string kSections = list({R"({"members":[[1,100,true],[-1,50,false,true],[2,100,true]]})",
                                    R"({"members":[[-1,10],[-2,30,false,true],[0,5]]})",
                                    R"({"members":[[3,60,true],[-1,20],[1,20]]})"});
const std::string kThreeBars = list({candle(1, 10), candle(2, 11), candle(3, 12)});

TEST(BreadthScan, SuppliedSections) {
  auto s = screener(
      spec(R"(["A","B"])", {indicator("AdvanceDecline"), indicator("TickIndex"), indicator("Trin"),
                            indicator("HighLowIndex", "2"), indicator("PercentAboveMa"),
                            indicator("BullishPercentIndex")}));
  ASSERT_TRUE(s);
  const std::string series = R"({"candles":)" + kThreeBars + R"(,"sections":)" + kSections + "}";
  // Line 1 - 2 + 1; tick 2 - 1; TRIN (2 / 1) / (80 / 20); the mean of the
  // record-high percentages 0 and 100. Supplied members carry neither the
  // above-average nor the buy flag.
  const std::string values =
      R"j("AdvanceDecline()":0.0,"BullishPercentIndex()":0.0,"HighLowIndex(2)":50.0,)j"
      R"j("PercentAboveMa()":0.0,"TickIndex()":1.0,"Trin()":0.5)j";
  EXPECT_EQ(
      s->command(scan(R"({"A":)" + series + R"(,"B":)" + series + "}")),
      R"({"matches":[)" + match("A", values) + "," + match("B", values) + R"(],"scanned":2})");
}

// Neither symbol supplies sections: the scan synthesises them. Worked by
// hand from the snapshot rules with period 2, a two-close average, a 10%
// box and a one-box reversal:
//   A closes 10, 12, 11, 13: changes 0, +2, -1, +2; above its average at 12
//     and 13; new highs at 12 and 13; its up column tops at 12, a down
//     column bottoms at 11, and 13 above that top is a buy.
//   B closes 10, 9, 8, 9: changes 0, -1, -1, +1; new lows at 9 and 8; above
//     its average only at the last 9; never a buy.
// Snapshots: A, D = (0, 0), (1, 1), (0, 2), (2, 0); NH, NL = (0, 0), (1, 1),
// (0, 1), (1, 0); the last has both members above their average, one a buy.
TEST(BreadthScan, SynthesisedSnapshots) {
  auto s = screener(
      spec(R"(["A","B"])",
           {indicator("AdvanceDecline"), indicator("TickIndex"), indicator("HighLowIndex", "2"),
            indicator("PercentAboveMa"), indicator("BullishPercentIndex"),
            indicator("McClellanOscillator"), indicator("McClellanSummationIndex")},
           R"(,"breadth":{"period":2,"ma_period":2,"pnf_box":0.1,"pnf_reversal":1})"));
  ASSERT_TRUE(s);
  const std::string a = list({candle(1, 10), candle(2, 12), candle(3, 11), candle(4, 13)});
  const std::string b = list({candle(1, 10), candle(2, 9), candle(3, 8), candle(4, 9)});
  // r = 0, 0, -1000, 1000: fast 0, 0, -100, 10; slow 0, 0, -50, 2.5.
  const std::string values =
      R"j("AdvanceDecline()":0.0,"BullishPercentIndex()":50.0,"HighLowIndex(2)":50.0,)j"
      R"j("McClellanOscillator()":7.5,"McClellanSummationIndex()":-42.5,)j"
      R"j("PercentAboveMa()":100.0,"TickIndex()":2.0)j";
  EXPECT_EQ(
      s->command(scan(R"({"A":)" + a + R"(,"B":)" + b + "}")),
      R"({"matches":[)" + match("A", values) + "," + match("B", values) + R"(],"scanned":2})");
}

// A brings its own sections, B does not: the scan runs synchronised, A
// reads its own series and B the snapshot of both symbols' bars.
TEST(BreadthScan, MixedUniverse) {
  auto s = screener(spec(R"(["A","B"])", {indicator("TickIndex")}));
  ASSERT_TRUE(s);
  const std::string own = list({R"({"members":[[1,1]]})", R"({"members":[[-1,1],[-1,1]]})"});
  const std::string data = R"({"A":{"candles":)" + list({candle(1, 10), candle(2, 12)}) +
                           R"(,"sections":)" + own + R"(},"B":)" +
                           list({candle(1, 20), candle(2, 21)}) + "}";
  EXPECT_EQ(s->command(scan(data)), R"({"matches":[)" + match("A", R"j("TickIndex()":-2.0)j") +
                                        "," + match("B", R"j("TickIndex()":2.0)j") +
                                        R"(],"scanned":2})");
}

// X has bars at 1, 2, 3 and Y at 2, 3: each sees the snapshots of its own
// steps only. r = 0, 1000, 0 for X (fast 0, 100, 90; slow 0, 50, 47.5) and
// 1000, 0 for Y (fast 1000, 900; slow 1000, 950).
TEST(BreadthScan, DifferentCalendars) {
  auto s = screener(spec(R"(["X","Y"])", {indicator("McClellanOscillator")}));
  ASSERT_TRUE(s);
  const std::string data = R"({"X":)" + list({candle(1, 10), candle(2, 11), candle(3, 12)}) +
                           R"(,"Y":)" + list({candle(2, 20), candle(3, 19)}) + "}";
  EXPECT_EQ(s->command(scan(data)),
            R"({"matches":[)" + match("X", R"j("McClellanOscillator()":42.5)j") + "," +
                match("Y", R"j("McClellanOscillator()":-50.0)j") + R"(],"scanned":2})");
}

// Inside a look-back the type is exempt from the feed check and does not
// make the scan synthesise: without sections it has no value.
TEST(BreadthScan, NestedInPrevGetsNoSnapshot) {
  auto s = screener(
      spec(R"(["A"])", {R"({"kind":"prev","of":)" + indicator("TickIndex") + R"(,"bars":0})"}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->command(scan(R"({"A":)" + kThreeBars + "}")), R"({"matches":[],"scanned":1})");
  // With its own series it reads it: 2 - 1 on the last snapshot.
  EXPECT_EQ(
      s->command(scan(R"({"A":{"candles":)" + kThreeBars + R"(,"sections":)" + kSections + "}}")),
      R"({"matches":[)" + match("A", R"j("prev(TickIndex(),0)":1.0)j") + R"(],"scanned":1})");
}

TEST(BreadthScan, SectionsSeriesErrors) {
  auto s = screener(spec(R"(["A"])", {indicator("TickIndex")}));
  ASSERT_TRUE(s);
  const std::string two = list({R"({"members":[[1,1]]})", R"({"members":[[1,1]]})"});
  EXPECT_EQ(s->command(scan(R"({"A":{"candles":)" + kThreeBars + R"(,"sections":)" + two + "}}")),
            error("A: sections feed length 2 does not match 3 candles"));
  const std::string hollow =
      list({R"({"members":[[1,1]]})", R"({"members":[]})", R"({"members":[[1,1]]})"});
  EXPECT_EQ(
      s->command(scan(R"({"A":{"candles":)" + kThreeBars + R"(,"sections":)" + hollow + "}}")),
      error("feed: A: feed: " + kEmptyMembers));
}

std::string feed(int t, const std::string& section = "") {
  return R"({"cmd":"feed","symbol":"A","candle":)" + candle(t, 10) +
         (section.empty() ? "" : R"(,"feeds":{"cross_section":)" + section + "}") + "}";
}

// Live steps: the universe synthesises nothing, so every step of a direct
// operand must carry its cross-section; a refused step changes nothing.
TEST(BreadthScan, LiveSteps) {
  auto s = screener(spec(R"(["A"])", {indicator("AdvanceDecline"), indicator("PercentAboveMa")}));
  ASSERT_TRUE(s);
  const std::string missing =
      error("indicator AdvanceDecline needs the sections feed, which this scan does not supply");
  EXPECT_EQ(s->command(feed(1)), missing);
  ASSERT_EQ(s->command(feed(1, R"({"members":[[1,5],[2,5],[-1,5]]})")), kOk);
  EXPECT_EQ(s->command(feed(2)), missing);
  EXPECT_EQ(s->command(feed(2, R"({"members":[]})")), error("feed: A: sections: " + kEmptyMembers));
  ASSERT_EQ(s->command(feed(2, R"({"members":[[1,5],[3,5],[0,5]]})")), kOk);
  EXPECT_EQ(s->command(kEvaluate),
            R"({"matches":[)" + match("A", R"j("AdvanceDecline()":3.0,"PercentAboveMa()":0.0)j") +
                R"(],"scanned":1})");
}

}  // namespace
}  // namespace tolvex::screener
