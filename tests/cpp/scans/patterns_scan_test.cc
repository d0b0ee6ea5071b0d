// Chart patterns through the whole engine, as a client meets them: a swing
// pattern and a window pattern as condition operands of a batch scan and of
// live feed steps. The family reads only the candles, so side series and
// side feeds must change neither the values nor the feed check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screener.h"

namespace tolvex::screener {
namespace {

constexpr const char* kSpec =
    R"({"universe":["A","B"],"condition":{"type":"all","conditions":[)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"DoubleTopBottom"},"op":"lt",)"
    R"("right":{"kind":"const","value":0}},)"
    R"({"type":"cmp","left":{"kind":"indicator","name":"DumplingTop","params":[5]},"op":"lt",)"
    R"("right":{"kind":"const","value":0}}]}})";

std::unique_ptr<Screener> fresh() {
  auto s = Screener::create(kSpec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

// A flat bar at `close` in array form.
std::string bar(int t, double close) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict) on "literal" +
  // std::string temporaries.
  const std::string c = std::to_string(close);
  std::string out = "[";
  out += std::to_string(t);
  for (int i = 0; i < 4; ++i) out += "," + c;
  out += ",100]";
  return out;
}

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& i : items) out += (out.size() > 1 ? "," : "") + i;
  return out + "]";
}

std::vector<std::string> bars(const std::vector<double>& closes) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < closes.size(); ++i)
    out.push_back(bar(static_cast<int>(i), closes[i]));
  return out;
}

// A: 99, then 100 extends the first leg; 90 confirms the high 100, 102 the
// low 90 and 96 (<= 96.9) the high 102: a double top on the last bar. The
// five closes peak at 102 (index 3, inside 1 .. 3) and end at 96, under
// both 102 and the first close 99: a dumpling top too.
const std::vector<double> kTopping = {99, 100, 90, 102, 96};
// B rises steadily: no pivot is ever confirmed and the closes never turn.
const std::vector<double> kRising = {10, 11, 12, 13, 14};

const std::string kMatchA =
    R"j({"symbol":"A","matched":true,"values":{"DoubleTopBottom()":-1.0,"DumplingTop(5)":-1.0}})j";

// Five steps of every side series, each record valid.
std::string side_series() {
  const std::string tick = "[0.0001,102,100,105,500,300,200,150,50,30,10]";
  const std::string book = R"({"bids":[[99,1]],"asks":[[101,1]]})";
  const std::string trades = R"([[100,1,"buy"],[101,2,"sell"]])";
  const std::string section = R"({"members":[[1,100],[-1,40]]})";
  return R"(,"reference":)" + list(bars({5, 6, 7, 8, 9})) + R"(,"derivs":)" +
         list({tick, tick, tick, tick, tick}) + R"(,"books":)" +
         list({book, book, book, book, book}) + R"(,"trades":)" +
         list({trades, "[]", trades, trades, "[]"}) + R"(,"sections":)" +
         list({section, section, section, section, section});
}

TEST(PatternsScan, BatchScanReportsTheToppingSymbol) {
  auto s = fresh();
  const std::string want = R"({"matches":[)" + kMatchA + R"(],"scanned":2})";
  const std::string plain = R"({"cmd":"scan","data":{"A":)" + list(bars(kTopping)) + R"(,"B":)" +
                            list(bars(kRising)) + "}}";
  EXPECT_EQ(s->command(plain), want);
  const std::string with_sides = R"({"cmd":"scan","data":{"A":{"candles":)" + list(bars(kTopping)) +
                                 side_series() + R"(},"B":{"candles":)" + list(bars(kRising)) +
                                 side_series() + "}}}";
  EXPECT_EQ(s->command(with_sides), want);
}

TEST(PatternsScan, LiveStepsGiveTheSameAnswer) {
  auto s = fresh();
  const std::vector<std::string> a = bars(kTopping);
  const std::string feeds =
      R"(,"feeds":{"reference":5,"orderbook":{"bids":[[99,1]],"asks":[[101,1]]},)"
      R"("trades":[[100,1,"buy"]],"cross_section":{"members":[[1,100]]}})";
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Side feeds on every other step only.
    const std::string step = R"({"cmd":"feed","symbol":"A","candle":)" + a[i] +
                             (i % 2 == 0 ? feeds : std::string()) + "}";
    EXPECT_EQ(s->command(step), R"({"ok":true})") << i;
    if (i == 2) {
      // A broken bar (high 120 under low 130): taken, its high would confirm
      // the low 90 and let 102 confirm a high of 120, spoiling the top.
      EXPECT_EQ(s->command(R"({"cmd":"feed","symbol":"A","candle":[9,125,120,130,125,100]})"),
                R"({"ok":true})");
    }
  }
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"),
            R"({"matches":[)" + kMatchA + R"(],"scanned":1,"missing":["B"]})");
}

TEST(PatternsScan, ConstructionErrorsAreReplied) {
  const std::string spec =
      R"({"universe":["A"],"condition":{"type":"cmp","left":{"kind":"indicator",)"
      R"("name":"FryPanBottom","params":[4]},"op":"gt","right":{"kind":"const","value":0}}})";
  auto s = Screener::create(spec);
  ASSERT_TRUE(s.ok());
  const std::string reply =
      (*s)->command(R"({"cmd":"scan","data":{"A":)" + list(bars(kRising)) + "}}");
  EXPECT_NE(reply.find("invalid parameters for indicator FryPanBottom: invalid period: frying "
                       "pan bottom needs period >= 5"),
            std::string::npos)
      << reply;
  EXPECT_NE(reply.find(R"("ok":false)"), std::string::npos) << reply;
}

}  // namespace
}  // namespace tolvex::screener
