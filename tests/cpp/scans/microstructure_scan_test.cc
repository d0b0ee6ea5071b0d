// Order-book and trade types end to end, one per feed class: scans with
// "books" and "trades" series and live steps with "orderbook" and "trades",
// the feed checks, and the validation of the side records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "json/json.h"
#include "screener.h"

namespace tolvex::screener {
namespace {

// A condition that holds whenever the operand has a value.
std::string defined(const std::string& operand) {
  return R"({"type":"cmp","left":)" + operand +
         R"(,"op":"gt","right":{"kind":"const","value":-1000000}})";
}
std::string indicator(const std::string& name) {
  return R"({"kind":"indicator","name":")" + name + R"(","params":[]})";
}

const std::string kBook = indicator("OrderBookImbalanceTop1");  // books
const std::string kDelta = indicator("CumulativeVolumeDelta");  // trades
const std::string kSpread = indicator("EffectiveSpread");       // trades and books

std::string spec(const std::string& condition) {
  return R"({"universe":["AAA"],"condition":)" + condition + "}";
}
std::string all_three() {
  return spec(R"({"type":"all","conditions":[)" + defined(kBook) + "," + defined(kDelta) + "," +
              defined(kSpread) + "]}");
}

std::unique_ptr<Screener> screener(const std::string& spec_json) {
  auto s = Screener::create(spec_json);
  EXPECT_TRUE(s.ok()) << s.error().display();
  return std::move(s).value();
}

std::string error(const std::string& message) {
  std::string out;
  json::write_string(out, message);
  return "{\"error\":" + out + ",\"ok\":false}";
}

std::string missing(const std::string& name, const std::string& feed) {
  return error("indicator " + name + " needs the " + feed +
               " feed, which this scan does not supply");
}

// The one match of AAA with `values` (labels end in "()", so the raw
// strings holding them need a delimiter).
std::string match(const std::string& values) {
  return R"({"matches":[{"symbol":"AAA","matched":true,"values":{)" + values +
         R"(}}],"scanned":1})";
}

const std::string kCandles = "[[1,100,101,99,100,1],[2,100,101,99,100,1],[3,100,102,99,100,1]]";
const std::string kBooks =
    R"([{"bids":[[99,3]],"asks":[[101,1]]},{"bids":[[99,3]],"asks":[[101,1]]},)"
    R"({"bids":[[100,1]],"asks":[[102,3]]}])";
const std::string kTrades =
    R"([[{"price":101,"size":2,"side":"buy"}],[],)"
    R"([{"price":99,"size":1,"side":"sell"},{"price":102,"size":5,"side":"buy"}]])";
const std::string kCrossed = R"({"bids":[[101,1]],"asks":[[101,1]]})";
const std::string kNegative = R"([{"price":101,"size":-1,"side":"sell"}])";

std::string scan(const std::string& series) {
  return R"({"cmd":"scan","data":{"AAA":{"candles":)" + kCandles + series + "}}}";
}

TEST(MicrostructureScan, EachFeedClassFromItsSeries) {
  // Last step: best sizes 1 and 3; trades 2, -1 and 5; a buy at 102 against
  // the mid 101 is 2 / 101 in bps.
  const std::string want =
      match(R"J("CumulativeVolumeDelta()":6.0,"EffectiveSpread()":198.01980198,)J"
            R"J("OrderBookImbalanceTop1()":-0.5)J");
  const std::string series = R"(,"books":)" + kBooks + R"(,"trades":)" + kTrades;
  EXPECT_EQ(screener(all_three())->command(scan(series)), want);
}

TEST(MicrostructureScan, EmptyTradeListsSupplyTheFeedButNoValue) {
  const std::string want = R"({"matches":[],"scanned":1})";
  EXPECT_EQ(screener(spec(defined(kDelta)))->command(scan(R"(,"trades":[[],[],[]])")), want);
}

TEST(MicrostructureScan, NestedSpreadMeasuresAgainstTheCloseWithoutBooks) {
  // Inside arithmetic the feed check does not apply: without a book the
  // close 100 is the mid, and the buy at 102 is 400 bps.
  const std::string nested =
      R"({"kind":"add","left":)" + kSpread + R"(,"right":{"kind":"const","value":0}})";
  const std::string want = match(R"J("add(EffectiveSpread(),const(0))":400.0)J");
  const std::string series = R"(,"trades":)" + kTrades;
  EXPECT_EQ(screener(spec(defined(nested)))->command(scan(series)), want);
}

TEST(MicrostructureScan, MissingFeeds) {
  struct Case {
    std::string indicator, series, reply;
  };
  const Case cases[] = {
      {kBook, R"(,"trades":)" + kTrades, missing("OrderBookImbalanceTop1", "books")},
      {kDelta, R"(,"books":)" + kBooks, missing("CumulativeVolumeDelta", "trades")},
      {kSpread, R"(,"trades":)" + kTrades, missing("EffectiveSpread", "trades and books")},
      {kSpread, R"(,"books":)" + kBooks, missing("EffectiveSpread", "trades and books")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screener(spec(defined(c.indicator)))->command(scan(c.series)), c.reply) << c.series;
}

TEST(MicrostructureScan, ShortSeriesAndBadRecords) {
  const std::string good_book = R"({"bids":[[99,3]],"asks":[[101,1]]})";
  // A crossed book in step 3 is reported before a bad trade in step 1.
  const std::pair<std::string, std::string> cases[] = {
      {R"(,"books":[)" + good_book + R"(],"trades":)" + kTrades,
       error("AAA: books feed length 1 does not match 3 candles")},
      {R"(,"books":)" + kBooks + R"(,"trades":[[],[]])",
       error("AAA: trades feed length 2 does not match 3 candles")},
      {R"(,"books":[)" + good_book + "," + good_book + "," + kCrossed + R"(],"trades":[)" +
           kNegative + ",[],[]]",
       error("feed: AAA: feed: invalid input data: invalid order book: order book must be "
             "uncrossed (best_bid < best_ask)")},
      {R"(,"books":)" + kBooks + R"(,"trades":[[],)" + kNegative + ",[]]",
       error("feed: AAA: feed: invalid input data: invalid trade: trade size must be finite and "
             "non-negative")},
  };
  for (const auto& [series, reply] : cases)
    EXPECT_EQ(screener(all_three())->command(scan(series)), reply) << series;
}

std::string feed(const std::string& feeds, const std::string& candle = "[1,100,101,99,100,1]") {
  return R"({"cmd":"feed","symbol":"AAA","candle":)" + candle + R"(,"feeds":)" + feeds + "}";
}

TEST(MicrostructureLive, StepsWithBookAndTrades) {
  auto s = screener(all_three());
  const std::string ok = R"({"ok":true})";
  const std::string evaluate = R"({"cmd":"evaluate"})";
  const std::string first = feed(R"({"orderbook":{"bids":[[99,3]],"asks":[[101,1]]},)"
                                 R"("trades":[{"price":101,"size":2,"side":"buy"}]})");
  ASSERT_EQ(s->command(first), ok);
  // An empty trade list supplies no trades, even after steps that had some;
  // the rejected step changes nothing.
  const std::string no_trades =
      feed(R"({"orderbook":{"bids":[[99,3]],"asks":[[101,1]]},"trades":[]})");
  EXPECT_EQ(s->command(no_trades), missing("CumulativeVolumeDelta", "trades"));
  EXPECT_EQ(s->command(evaluate),
            match(R"J("CumulativeVolumeDelta()":2.0,"EffectiveSpread()":200.0,)J"
                  R"J("OrderBookImbalanceTop1()":0.5)J"));
  // feed_batch applies the same book and trades with every candle: two
  // sells of 1, each at 99 against the mid 101.
  const std::string batch = R"({"cmd":"feed_batch","symbol":"AAA","candles":)"
                            R"([[2,100,101,99,100,1],[3,100,101,99,100,1]],"feeds":)"
                            R"({"orderbook":{"bids":[[100,1]],"asks":[[102,3]]},)"
                            R"("trades":[{"price":99,"size":1,"side":"sell"}]}})";
  ASSERT_EQ(s->command(batch), ok);
  EXPECT_EQ(s->command(evaluate),
            match(R"J("CumulativeVolumeDelta()":0.0,"EffectiveSpread()":396.03960396,)J"
                  R"J("OrderBookImbalanceTop1()":-0.5)J"));
}

TEST(MicrostructureLive, MissingFeedsAndBadRecords) {
  const std::string book = R"("orderbook":{"bids":[[99,3]],"asks":[[101,1]]})";
  const std::string trades = R"("trades":[{"price":101,"size":2,"side":"buy"}])";
  const std::pair<std::string, std::string> cases[] = {
      {feed("{" + trades + "}"), missing("OrderBookImbalanceTop1", "books")},
      {feed("{" + book + "}"), missing("CumulativeVolumeDelta", "trades")},
      {feed(R"({"orderbook":)" + kCrossed + R"(,"trades":)" + kNegative + "}"),
       error("feed: AAA: books: invalid input data: invalid order book: order book must be "
             "uncrossed (best_bid < best_ask)")},
      {feed("{" + book + R"(,"trades":)" + kNegative + "}"),
       error("feed: AAA: feed: invalid input data: invalid trade: trade size must be finite and "
             "non-negative")},
  };
  for (const auto& [command, reply] : cases)
    EXPECT_EQ(screener(all_three())->command(command), reply) << command;
  // The trades-and-books type alone: a step with trades but no book.
  EXPECT_EQ(screener(spec(defined(kSpread)))->command(feed("{" + trades + "}")),
            missing("EffectiveSpread", "trades and books"));
}

}  // namespace
}  // namespace tolvex::screener
