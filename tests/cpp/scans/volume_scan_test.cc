// The three market volume lines end to end: through a batch scan with a
// supplied "sections" series, through a scan that synthesises the snapshot
// (step-synchronised), and through live feed steps with and without a
// cross-section.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screener.h"

namespace tolvex::screener {
namespace {

// Every line is a top-level operand, so each one is checked for its feed and
// reported.
constexpr const char* kSpec =
    R"({"universe":["AAA","BBB"],"condition":{"type":"all","conditions":[)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"AdVolumeLine"},"op":"gt","right":{"kind":"const","value":-1e300}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"CumulativeVolumeIndex"},"op":"gt","right":{"kind":"const","value":-1e300}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"UpDownVolumeRatio"},"op":"ge","right":{"kind":"const","value":0}}]}})";

std::unique_ptr<Screener> fresh() {
  auto s = Screener::create(kSpec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

// Three daily bars; their closes 10, 12, 11 and volumes 100, 300, 50.
constexpr const char* kCandlesA =
    R"([[0,10,10,10,10,100],[86400000,12,12,12,12,300],[172800000,11,11,11,11,50]])";
// Closes 20, 19, 21 and volumes 40, 60, 80.
constexpr const char* kCandlesB =
    R"([[0,20,20,20,20,40],[86400000,19,19,19,19,60],[172800000,21,21,21,21,80]])";

// Supplied snapshots: (change, volume) members.
constexpr const char* kSections =
    R"([{"members":[[1,100],[-1,40]]},{"members":[[1,10],[-1,50],[0,7]]},)"
    R"({"members":[[0,5],[2,20]]}])";

TEST(VolumeScan, SuppliedSections) {
  auto s = fresh();
  const std::string cmd = std::string(R"({"cmd":"scan","data":{"AAA":{"candles":)") + kCandlesA +
                          R"(,"sections":)" + kSections + R"(},"BBB":{"candles":)" + kCandlesB +
                          R"(,"sections":)" + kSections + "}}}";
  // Lines 60, 20, 40; the last ratio is 20 over a declining volume below 1.
  const std::string values = R"j("values":{"AdVolumeLine()":40.0,"CumulativeVolumeIndex()":40.0,)j"
                             R"j("UpDownVolumeRatio()":20.0}})j";
  EXPECT_EQ(s->command(cmd), std::string(R"({"matches":[{"symbol":"AAA","matched":true,)") +
                                 values + R"(,{"symbol":"BBB","matched":true,)" + values +
                                 R"(],"scanned":2})");
}

TEST(VolumeScan, SynthesisedSnapshot) {
  auto s = fresh();
  const std::string cmd = std::string(R"({"cmd":"scan","data":{"AAA":{"candles":)") + kCandlesA +
                          R"(},"BBB":{"candles":)" + kCandlesB + "}}}";
  // The engine's snapshot: changes 0/0, +2/-1, -1/+2 with the bars' volumes.
  // Lines: 0, 300 - 60 = 240, 240 + 80 - 50 = 270; last ratio 80 / 50.
  const std::string values =
      R"j("values":{"AdVolumeLine()":270.0,"CumulativeVolumeIndex()":270.0,)j"
      R"j("UpDownVolumeRatio()":1.6}})j";
  EXPECT_EQ(s->command(cmd), std::string(R"({"matches":[{"symbol":"AAA","matched":true,)") +
                                 values + R"(,{"symbol":"BBB","matched":true,)" + values +
                                 R"(],"scanned":2})");
}

TEST(VolumeScan, LiveFeedNeedsTheCrossSection) {
  auto s = fresh();
  const std::string candle = R"([0,10,10,10,10,100])";
  EXPECT_EQ(s->command(R"({"cmd":"feed","symbol":"AAA","candle":)" + candle + "}"),
            R"({"error":"indicator AdVolumeLine needs the sections feed, which this scan does )"
            R"(not supply","ok":false})");
  const std::string step1 = R"({"cmd":"feed","symbol":"AAA","candle":)" + candle +
                            R"(,"feeds":{"cross_section":{"members":[[1,100],[-1,40]]}}})";
  const std::string step2 = R"({"cmd":"feed","symbol":"AAA","candle":[1,11,11,11,11,5])"
                            R"(,"feeds":{"cross_section":{"members":[[-2,30],[0,9]]}}})";
  EXPECT_EQ(s->command(step1), R"({"ok":true})");
  EXPECT_EQ(s->command(step2), R"({"ok":true})");
  // The step without a cross-section was refused and changed nothing: 60 - 30.
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"),
            R"j({"matches":[{"symbol":"AAA","matched":true,"values":{"AdVolumeLine()":30.0,)j"
            R"j("CumulativeVolumeIndex()":30.0,"UpDownVolumeRatio()":0.0}}],"scanned":1,)j"
            R"j("missing":["BBB"]})j");
}

}  // namespace
}  // namespace tolvex::screener
