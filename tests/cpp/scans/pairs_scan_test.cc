// Pairs types driven end to end through the command protocol: the reference
// value comes from the spec's reference symbol (steps synchronised, none
// before its first bar), from a symbol's own reference candles (whose close
// wins), or from a live step's "reference" feed.
//
// Expected values by hand over the last three pairs:
// - A against R, pairs (26, 12), (21, 11), (33, 15): beta = sum(dx dy) /
//   sum(dy^2) = (222/9) / (78/9) = 37/13 = 2.84615385; one step earlier,
//   pairs (20, 10), (26, 12), (21, 11): 6 / 2 = 3. Spreads 14, 10, 18: mean
//   14, sd sqrt(32/3), percent_b = 1/2 + 4 / (4 sd) = 0.80618622.
// - B against its own reference, pairs (2, 4), (3, 6), (4, 9): beta =
//   5 / (114/9) = 0.39473684; spreads -2, -3, -5: percent_b = 1/2 +
//   (-5/3) / (4 sqrt(42/27)) = 0.16592345; one step earlier, pairs (9, 1),
//   (2, 4), (3, 6): (-147/9) / (114/9) = -1.28947368.
// - R against itself: beta 1, a flat spread 0: percent_b 0.5.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screener.h"

namespace tolvex::screener {
namespace {

std::unique_ptr<Screener> create(const std::string& spec) {
  auto s = Screener::create(spec);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

std::string error(const std::string& message) {
  return "{\"error\":\"" + message + "\",\"ok\":false}";
}

const std::string kBeta = R"({"kind":"indicator","name":"Beta","params":[3]})";
const std::string kPercentB =
    R"({"kind":"indicator","name":"SpreadBollingerBands","params":[3,2],"field":"percent_b"})";

// A condition that holds wherever `expr` has a value.
std::string defined(const std::string& expr) {
  return R"({"type":"cmp","left":)" + expr +
         R"(,"op":"gt","right":{"kind":"const","value":-1e300}})";
}

std::string spec(const std::string& universe, const std::string& reference,
                 const std::string& condition) {
  return R"({"universe":)" + universe +
         (reference.empty() ? "" : R"(,"reference":")" + reference + "\"") + R"(,"condition":)" +
         condition + "}";
}

const std::string kBoth = R"({"type":"all","conditions":[)" + defined(kBeta) + "," +
                          defined(kPercentB) + R"(,)" +
                          defined(R"({"kind":"prev","of":)" + kBeta + R"(,"bars":1})") + "]}";

// Candles [time, close, close, close, close].
std::string candles(std::initializer_list<std::pair<int, double>> bars) {
  std::string out = "[";
  for (auto [t, c] : bars) {
    const std::string cs = std::to_string(c);
    if (out.size() > 1) out += ",";
    out += "[";
    out += std::to_string(t);
    for (int k = 0; k < 4; ++k) out += "," + cs;
    out += "]";
  }
  return out + "]";
}

// The match entries of A and B ("j" delimits the raw strings: the labels
// hold a closing parenthesis before a quote).
const std::string kExpectedA =
    R"j({"symbol":"A","matched":true,"values":{"Beta(3)":2.84615385,)j"
    R"j("SpreadBollingerBands(3,2).percent_b":0.80618622,"prev(Beta(3),1)":3.0}})j";
const std::string kExpectedB =
    R"j({"symbol":"B","matched":true,"values":{"Beta(3)":0.39473684,)j"
    R"j("SpreadBollingerBands(3,2).percent_b":0.16592345,"prev(Beta(3),1)":-1.28947368}})j";

TEST(PairsScan, ReferenceSymbolAndOwnReferenceSeries) {
  // A has two bars before R's first: they carry no reference, so A's
  // warm-up starts at 3. B's own reference candles win over R.
  const std::string data = R"({"A":)" +
                           candles({{1, 5}, {2, 7}, {3, 20}, {4, 26}, {5, 21}, {6, 33}}) +
                           R"(,"B":{"candles":)" + candles({{3, 9}, {4, 2}, {5, 3}, {6, 4}}) +
                           R"(,"reference":)" + candles({{3, 1}, {4, 4}, {5, 6}, {6, 9}}) +
                           R"(},"R":)" + candles({{3, 10}, {4, 12}, {5, 11}, {6, 15}}) + "}";
  auto s = create(spec(R"(["A","B","R"])", "R", kBoth));
  EXPECT_EQ(
      s->command(R"({"cmd":"scan","data":)" + data + "}"),
      R"({"matches":[)" + kExpectedA + "," + kExpectedB +
          R"j(,{"symbol":"R","matched":true,"values":{"Beta(3)":1.0,)j"
          R"j("SpreadBollingerBands(3,2).percent_b":0.5,"prev(Beta(3),1)":1.0}}],"scanned":3})j");
  // Three steps back, at time 4, A has had only two pairs: its bars at 1
  // and 2 fed nothing.
  auto early = create(
      spec(R"(["A","B","R"])", "R", defined(R"({"kind":"prev","of":)" + kBeta + R"(,"bars":2})")));
  EXPECT_EQ(early->command(R"({"cmd":"scan","data":)" + data + "}"),
            R"({"matches":[],"scanned":3})");
}

TEST(PairsScan, OwnReferenceSeriesInParallel) {
  // Without a reference symbol every symbol needs its own series; A's
  // first two steps now have reference closes of their own.
  const std::string data =
      R"({"A":{"candles":)" + candles({{1, 5}, {2, 7}, {3, 20}, {4, 26}, {5, 21}, {6, 33}}) +
      R"(,"reference":)" + candles({{1, 3}, {2, 4}, {3, 10}, {4, 12}, {5, 11}, {6, 15}}) +
      R"(},"B":{"candles":)" + candles({{3, 9}, {4, 2}, {5, 3}, {6, 4}}) + R"(,"reference":)" +
      candles({{3, 1}, {4, 4}, {5, 6}, {6, 9}}) + "}}";
  auto s = create(spec(R"(["A","B"])", "", kBoth));
  EXPECT_EQ(s->command(R"({"cmd":"scan","data":)" + data + "}"),
            R"({"matches":[)" + kExpectedA + "," + kExpectedB + R"(],"scanned":2})");
}

TEST(PairsScan, FeedErrors) {
  const std::string bars = candles({{1, 5}, {2, 7}, {3, 20}, {4, 26}});
  // A direct operand needs the reference feed; the first symbol lacking it
  // is named.
  auto direct = create(spec(R"(["A"])", "", defined(kPercentB)));
  EXPECT_EQ(direct->command(R"({"cmd":"scan","data":{"A":)" + bars + "}}"),
            error("indicator SpreadBollingerBands needs the reference feed, which this scan does "
                  "not supply"));
  // A reference series shorter than the candles.
  EXPECT_EQ(direct->command(R"({"cmd":"scan","data":{"A":{"candles":)" + bars + R"(,"reference":)" +
                            candles({{1, 1}, {2, 2}, {3, 3}}) + "}}}"),
            error("A: reference feed length 3 does not match 4 candles"));
  // Nested in Prev the type is exempt from the check and simply has no
  // value: only the negated condition matches.
  const std::string nested = defined(R"({"kind":"prev","of":)" + kBeta + R"(,"bars":0})");
  auto prev = create(spec(R"(["A"])", "", nested));
  EXPECT_EQ(prev->command(R"({"cmd":"scan","data":{"A":)" + bars + "}}"),
            R"({"matches":[],"scanned":1})");
  auto negated = create(spec(R"(["A"])", "", R"({"type":"not","condition":)" + nested + "}"));
  EXPECT_EQ(negated->command(R"({"cmd":"scan","data":{"A":)" + bars + "}}"),
            R"({"matches":[{"symbol":"A","matched":true,"values":{}}],"scanned":1})");
}

TEST(PairsScan, LiveStepsCarryTheReference) {
  auto s = create(spec(R"(["A"])", "", kBoth));
  auto feed = [&](int t, double close, const std::string& feeds) {
    const std::string c = std::to_string(close);
    return s->command(R"({"cmd":"feed","symbol":"A","candle":[)" + std::to_string(t) + "," + c +
                      "," + c + "," + c + "," + c + "]" + feeds + "}");
  };
  const std::string ok = R"({"ok":true})";
  EXPECT_EQ(feed(1, 20, R"(,"feeds":{"reference":10})"), ok);
  EXPECT_EQ(feed(2, 26, R"(,"feeds":[12])"), ok);
  // A step without the reference is refused and changes nothing.
  EXPECT_EQ(feed(3, 99, ""), error("indicator Beta needs the reference feed, which this scan does "
                                   "not supply"));
  EXPECT_EQ(feed(3, 99, R"(,"feeds":{})"),
            error("indicator Beta needs the reference feed, which this scan does not supply"));
  EXPECT_EQ(feed(3, 21, R"(,"feeds":{"reference":11})"), ok);
  EXPECT_EQ(feed(4, 33, R"(,"feeds":{"reference":15})"), ok);
  EXPECT_EQ(s->command(R"({"cmd":"evaluate"})"),
            R"({"matches":[)" + kExpectedA + R"(],"scanned":1})");

  // With the type only nested, a step without the reference is accepted and
  // gives it no value.
  auto nested =
      create(spec(R"(["A"])", "", defined(R"({"kind":"prev","of":)" + kBeta + R"(,"bars":0})")));
  for (int t = 1; t <= 4; ++t)
    EXPECT_EQ(nested->command(R"({"cmd":"feed","symbol":"A","candle":[)" + std::to_string(t) +
                              R"(,1,1,1,1]})"),
              ok);
  EXPECT_EQ(nested->command(R"({"cmd":"evaluate"})"), R"({"matches":[],"scanned":1})");
}

}  // namespace
}  // namespace tolvex::screener
