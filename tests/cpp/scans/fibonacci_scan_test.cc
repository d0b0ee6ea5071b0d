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

// Array-form candles [time, open, high, low, close, volume] with no range.
std::string flat_candles(const std::vector<double>& closes) {
  std::string out = "[";
  for (std::size_t i = 0; i < closes.size(); ++i) {
    const std::string c = std::to_string(closes[i]);
    out +=
        (i ? ",[" : "[") + std::to_string(i + 1) + "," + c + "," + c + "," + c + "," + c + ",100]";
  }
  return out + "]";
}

TEST(FibonacciScan, CloseAboveTheHalfwayRetracement) {
  // 110, 100, 104, 104, 120, 114 swings from a low of 100 to a high of 120,
  // whose halfway retracement is 110: UP closes above it, DOWN falls below
  // it without making a new swing, QUIET never swings and has no value.
  const std::string spec =
      R"({"universe":["DOWN","QUIET","UP"],"condition":{"type":"cmp","left":{"kind":"price",)"
      R"("field":"close"},"op":"gt","right":{"kind":"indicator","name":"FibRetracement",)"
      R"("params":[],"field":"level_500"}}})";
  auto s = Screener::create(spec);
  ASSERT_TRUE(s.ok()) << s.error().display();
  const std::string cmd = R"({"cmd":"scan","data":{"UP":)" +
                          flat_candles({110, 100, 104, 104, 120, 114}) + R"(,"DOWN":)" +
                          flat_candles({110, 100, 104, 104, 120, 114, 108}) + R"(,"QUIET":)" +
                          flat_candles({100, 100, 100, 100, 100, 100}) + "}}";
  EXPECT_EQ(std::move(s).value()->command(cmd),
            R"j({"matches":[{"symbol":"UP","matched":true,"values":{)j"
            R"j("FibRetracement().level_500":110.0}}],"scanned":3})j");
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
  int time = 0;
  for (const auto& [close, want] : steps) {
    const std::string c = std::to_string(close);
    const std::string candle =
        "[" + std::to_string(++time) + "," + c + "," + c + "," + c + "," + c + ",100]";
    ASSERT_EQ(s->command(R"({"cmd":"feed","symbol":"AAA","candle":)" + candle + "}"),
              R"({"ok":true})");
    EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"), want) << "after the close " << close;
  }
}

}  // namespace
}  // namespace tolvex::screener
