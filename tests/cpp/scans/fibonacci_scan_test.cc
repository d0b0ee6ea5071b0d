// Fibonacci swing-level types through the whole engine, as a client meets
// them: built by name with no parameters, their named outputs selected by
// field in a batch scan, and their values appearing in live steps once the
// first swing point is confirmed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screener.h"

namespace tolvex::screener {
namespace {

// An array-form candle [time, open, high, low, close, volume] with no range.
// Appended piece by piece: GCC 12 misreads "[" + std::string temporaries.
std::string flat_candle(std::size_t time, double close) {
  const std::string c = std::to_string(close);
  std::string out = "[";
  out += std::to_string(time);
  for (int k = 0; k < 4; ++k) out += "," + c;
  out += ",100]";
  return out;
}

std::string flat_candles(const std::vector<double>& closes) {
  std::string out = "[";
  for (std::size_t i = 0; i < closes.size(); ++i) {
    if (i) out += ",";
    out += flat_candle(i + 1, closes[i]);
  }
  out += "]";
  return out;
}

TEST(FibonacciScan, CloseAboveTheHalfwayRetracement) {
  // 110, 100, 104, 104, 120, 114 swings from a low of 100 to a high of 120,
  // whose halfway retracement is 110: UP stays above it at 114, DOWN falls
  // to 108 without making a new swing, QUIET never swings and has no value.
  const std::string spec =
      R"({"universe":["DOWN","QUIET","UP"],"condition":{"type":"cmp","left":{"kind":"price",)"
      R"("field":"close"},"op":"gt","right":{"kind":"indicator","name":"FibRetracement",)"
      R"("params":[],"field":"level_500"}}})";
  auto s = Screener::create(spec);
  ASSERT_TRUE(s.ok()) << s.error().display();
  const std::string cmd = R"({"cmd":"scan","data":{"UP":)" +
                          flat_candles({110, 100, 104, 104, 120, 114, 114}) + R"(,"DOWN":)" +
                          flat_candles({110, 100, 104, 104, 120, 114, 108}) + R"(,"QUIET":)" +
                          flat_candles({100, 100, 100, 100, 100, 100, 100}) + "}}";
  EXPECT_EQ(std::move(s).value()->command(cmd),
            R"j({"matches":[{"symbol":"UP","matched":true,"values":{)j"
            R"j("FibRetracement().level_500":110.0,"price.close":114.0}}],"scanned":3})j");
}

TEST(FibonacciScan, LiveTimeZonesStartWithTheFirstSwing) {
  // The high of bar 0 is confirmed by the second bar; the bars since it
  // then run 1, 2, 3, 4, and 4 is not a Fibonacci number.
  const std::string spec =
      R"({"universe":["AAA"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"FibTimeZones","params":[],"field":"on_zone"},"op":"eq",)"
      R"("right":{"kind":"const","value":1}}})";
  auto created = Screener::create(spec);
  ASSERT_TRUE(created.ok()) << created.error().display();
  auto s = std::move(created).value();
  const std::string match =
      R"j({"matches":[{"symbol":"AAA","matched":true,"values":{"FibTimeZones().on_zone":1.0}}],)j"
      R"j("scanned":1})j";
  const std::string none = R"({"matches":[],"scanned":1})";
  const std::vector<std::pair<double, std::string>> steps = {
      {110, none}, {100, match}, {102, match}, {102, match}, {102, none}};
  std::size_t time = 0;
  for (const auto& [close, want] : steps) {
    std::string feed = R"({"cmd":"feed","symbol":"AAA","candle":)";
    feed += flat_candle(++time, close);
    feed += "}";
    ASSERT_EQ(s->command(feed), R"({"ok":true})");
    EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"), want) << "after the close " << close;
  }
}

}  // namespace
}  // namespace tolvex::screener
