// A cycle study as a condition operand, end to end through the command
// protocol: a batch scan, and the same bars fed live.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screener.h"

namespace tolvex::screener {
namespace {

// Symbols whose last four closes rise in a straight line (correlation with
// time exactly 1).
constexpr const char* kSpec =
    R"({"universe":["AAA","BBB"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
    R"("name":"CorrelationTrendIndicator","params":[4]},"op":"gt",)"
    R"("right":{"kind":"const","value":0.5}}})";

// AAA rises by 1 a bar; BBB falls.
const std::vector<std::string> kAaa = {"[1,1,1,1,1,5]", "[2,2,2,2,2,5]", "[3,3,3,3,3,5]",
                                       "[4,4,4,4,4,5]", "[5,5,5,5,5,5]"};
const std::vector<std::string> kBbb = {"[1,5,5,5,5,5]", "[2,4,4,4,4,5]", "[3,3,3,3,3,5]",
                                       "[4,2,2,2,2,5]", "[5,1,1,1,1,5]"};

constexpr const char* kMatch =
    R"j({"matches":[{"symbol":"AAA","matched":true,"values":{"CorrelationTrendIndicator(4)":1.0}}],)j"
    R"j("scanned":2})j";

std::string join(const std::vector<std::string>& items, std::size_t n) {
  std::string out = "[";
  for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}

std::unique_ptr<Screener> fresh() {
  auto s = Screener::create(kSpec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

TEST(CycleScan, BatchScanMatchesTheRisingSymbol) {
  const std::string all = R"({"cmd":"scan","data":{"AAA":{"candles":)" + join(kAaa, 5) +
                          R"(},"BBB":{"candles":)" + join(kBbb, 5) + "}}}";
  EXPECT_EQ(fresh()->command(all), kMatch);
  // Three bars do not fill the window: no value, no match.
  const std::string early = R"({"cmd":"scan","data":{"AAA":{"candles":)" + join(kAaa, 3) +
                            R"(},"BBB":{"candles":)" + join(kBbb, 3) + "}}}";
  EXPECT_EQ(fresh()->command(early), R"({"matches":[],"scanned":2})");
}

TEST(CycleScan, LiveFeedGivesTheBatchResult) {
  auto s = fresh();
  const std::string ok = R"({"ok":true})";
  ASSERT_EQ(s->command(R"({"cmd":"feed_batch","symbol":"BBB","candles":)" + join(kBbb, 5) + "}"),
            ok);
  for (const std::string& bar : kAaa)
    ASSERT_EQ(s->command(R"({"cmd":"feed","symbol":"AAA","candle":)" + bar + "}"), ok);
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"), kMatch);
}

}  // namespace
}  // namespace tolvex::screener
