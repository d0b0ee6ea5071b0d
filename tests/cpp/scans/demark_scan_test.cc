// DeMark fields and flags as condition operands, end to end through the
// command protocol: a batch scan, the same scan with every side series
// added (the family reads only candles), and the same bars fed live.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screener.h"

namespace tolvex::screener {
namespace {

// Matches where the sequential count has turned to a sell phase whose
// countdown has not started (published as -0.0, which compares as 0) on a
// bar that is also a sell camouflage.
constexpr const char* kSpec =
    R"({"universe":["AAA","BBB"],"condition":{"type":"all","conditions":[)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"TdSequential","params":[1,2,1,13],)"
    R"("field":"direction"},"op":"eq","right":{"kind":"const","value":-1}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"TdSequential","params":[1,2,1,13],)"
    R"("field":"countdown"},"op":"ge","right":{"kind":"const","value":0}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"TdCamouflage"},"op":"lt",)"
    R"("right":{"kind":"const","value":0}}]}})";

// AAA: a two-bar buy setup (bars 2-3), then a two-bar sell setup completing
// on bar 6, whose close (10) stays below the previous high (11), so the
// sell countdown is still 0; bar 6 closes above the previous close, below
// its open, with a higher high: a sell camouflage. BBB rises on flat bars:
// a sell phase too, but no camouflage.
const std::vector<std::string> kAaa = {"[1,10,10,10,10,5]", "[2,9,9,9,9,5]",  "[3,8,8,8,8,5]",
                                       "[4,8,8,8,8,5]",     "[5,8,11,8,9,5]", "[6,10.8,12,9,10,5]"};
const std::vector<std::string> kBbb = {"[1,1,1,1,1,5]", "[2,2,2,2,2,5]", "[3,3,3,3,3,5]",
                                       "[4,4,4,4,4,5]", "[5,5,5,5,5,5]", "[6,6,6,6,6,5]"};

// Labels such as "TdCamouflage()" hold `)"`, hence the raw-string delimiter.
constexpr const char* kMatch =
    R"j({"matches":[{"symbol":"AAA","matched":true,"values":{"TdCamouflage()":-1.0,)j"
    R"j("TdSequential(1,2,1,13).countdown":-0.0,"TdSequential(1,2,1,13).direction":-1.0}}],)j"
    R"j("scanned":2})j";

std::string join(const std::vector<std::string>& items, std::size_t n) {
  std::string out = "[";
  for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}

std::string repeat(const std::string& item, std::size_t n) {
  return join(std::vector<std::string>(n, item), n);
}

std::unique_ptr<Screener> fresh() {
  auto s = Screener::create(kSpec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

// Every side series, one record per candle.
std::string side_series(std::size_t n) {
  return R"(,"reference":)" + repeat("[0,5,6,4,5,1]", n) + R"(,"derivs":)" +
         repeat("[0.01,1,1,1,0,0,0,0,0,0,0]", n) + R"(,"books":)" +
         repeat(R"({"bids":[[100,1]],"asks":[[101,1]]})", n) + R"(,"trades":)" +
         repeat(R"([[1,1,"buy"]])", n) + R"(,"sections":)" + repeat(R"({"members":[[1,1]]})", n);
}

TEST(DemarkScan, BatchScanMatchesOnTheSequentialAndFlagOperands) {
  const std::string plain = R"({"cmd":"scan","data":{"AAA":{"candles":)" + join(kAaa, 6) +
                            R"(},"BBB":{"candles":)" + join(kBbb, 6) + "}}}";
  EXPECT_EQ(fresh()->command(plain), kMatch);
  // Side series change neither the values nor the feed check.
  const std::string sided = R"({"cmd":"scan","data":{"AAA":{"candles":)" + join(kAaa, 6) +
                            side_series(6) + R"(},"BBB":{"candles":)" + join(kBbb, 6) +
                            side_series(6) + "}}}";
  EXPECT_EQ(fresh()->command(sided), kMatch);
  // One bar short, AAA's sell setup is not complete.
  const std::string early = R"({"cmd":"scan","data":{"AAA":{"candles":)" + join(kAaa, 5) +
                            R"(},"BBB":{"candles":)" + join(kBbb, 5) + "}}}";
  EXPECT_EQ(fresh()->command(early), R"({"matches":[],"scanned":2})");
}

TEST(DemarkScan, LiveFeedGivesTheBatchResult) {
  auto s = fresh();
  const std::string ok = R"({"ok":true})";
  ASSERT_EQ(s->command(R"({"cmd":"feed_batch","symbol":"BBB","candles":)" + join(kBbb, 6) + "}"),
            ok);
  for (std::size_t i = 0; i < kAaa.size(); ++i) {
    // Every other step brings side feeds, which the family ignores.
    const std::string feeds =
        i % 2 ? R"(,"feeds":{"reference":2,"deriv":[0.01,1,1,1,0,0,0,0,0,0,0],)"
                R"("orderbook":{"bids":[[1,1]],"asks":[[2,1]]},"trades":[[1,1,"buy"]],)"
                R"("cross_section":{"members":[[1,1]]}})"
              : "";
    ASSERT_EQ(s->command(R"({"cmd":"feed","symbol":"AAA","candle":)" + kAaa[i] + feeds + "}"), ok)
        << "step " << i;
    if (i == 4) {
      EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"), R"({"matches":[],"scanned":2})");
    }
  }
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"), kMatch);
}

}  // namespace
}  // namespace tolvex::screener
