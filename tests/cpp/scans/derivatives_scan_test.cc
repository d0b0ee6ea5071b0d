// The derivatives types end to end: scans with a "derivs" series, live
// steps with and without a "deriv" tick, the feed errors, and the leverage
// ratio against a reference symbol, a reference series or none.
#include <gtest/gtest.h>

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

// A spec over `universe` whose condition is `expr` != -12345, which holds
// whenever `expr` has a value, so a match reports it.
std::string spec_on(const std::string& expr, const std::string& universe = R"(["A"])",
                    const std::string& extra = "") {
  return R"({"universe":)" + universe + extra + R"(,"condition":{"type":"cmp","left":)" + expr +
         R"(,"op":"ne","right":{"kind":"const","value":-12345}}})";
}

// Numbers joined into a JSON array.
std::string array(std::initializer_list<double> xs) {
  std::string out = "[";
  for (double x : xs) {
    if (out.size() > 1) out += ',';
    out += std::to_string(x);
  }
  out += ']';
  return out;
}

// A flat bar at `close`; the time stays an integer, as the reader wants.
std::string candle(int t, double close) {
  std::string out = "[";
  out += std::to_string(t);
  out += ',';
  std::string prices = array({close, close, close, close});
  out.append(prices, 1, std::string::npos);
  return out;
}

// A tick in array form: funding, mark, index, futures, open interest, long
// and short size, taker buy and sell volume, long and short liquidation.
std::string tick(double funding, double open_interest = 500, double mark = 102) {
  return array({funding, mark, 100, 105, open_interest, 300, 200, 150, 50, 30, 10});
}

std::string list(std::initializer_list<std::string> items) {
  std::string out = "[";
  for (const std::string& i : items) out += (out.size() > 1 ? "," : "") + i;
  return out + "]";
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

const std::string kThreeSteps = list({candle(1, 10), candle(2, 11), candle(3, 12)});
const std::string kThreeTicks = list({tick(0.0001), tick(0.0002), tick(0.0006)});

TEST(DerivativesScan, DerivsSeriesFeedsStatelessAndWindowedTypes) {
  // (102 - 100) / 100 on every tick; the mean of the last two funding rates.
  const std::pair<std::string, std::string> cases[] = {
      {indicator("FundingBasis"), R"x("FundingBasis()":0.02)x"},
      {indicator("FundingRateMean", "2"), R"x("FundingRateMean(2)":0.0004)x"},
  };
  for (const auto& [expr, values] : cases) {
    auto s = screener(spec_on(expr));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->command(
                  scan(R"({"A":{"candles":)" + kThreeSteps + R"(,"derivs":)" + kThreeTicks + "}}")),
              R"({"matches":[)" + match("A", values) + R"(],"scanned":1})");
  }
}

TEST(DerivativesScan, FeedErrors) {
  auto s = screener(spec_on(indicator("FundingRate")));
  ASSERT_TRUE(s);
  // No derivs series for a top-level tick reader.
  EXPECT_EQ(s->command(scan(R"({"A":)" + kThreeSteps + "}")),
            error("indicator FundingRate needs the derivs feed, which this scan does not supply"));
  EXPECT_EQ(s->command(scan(R"({"A":{"candles":)" + kThreeSteps + R"(,"derivs":)" +
                            list({tick(0.0001), tick(0.0002)}) + "}}")),
            error("A: derivs feed length 2 does not match 3 candles"));
  const std::string bad_mark = tick(0.0001, 500, 0);
  const std::string reason =
      "invalid input data: invalid derivatives tick: mark_price, index_price and futures_price "
      "must be finite and positive";
  EXPECT_EQ(s->command(scan(R"({"A":{"candles":)" + kThreeSteps + R"(,"derivs":)" +
                            list({tick(0.0001), bad_mark, tick(0.0002)}) + "}}")),
            error("feed: A: feed: " + reason));
  EXPECT_EQ(s->command(R"({"cmd":"feed","symbol":"A","candle":)" + candle(1, 10) +
                       R"(,"feeds":{"deriv":)" + bad_mark + "}}"),
            error("feed: A: derivs: " + reason));
  EXPECT_EQ(s->command(R"({"cmd":"feed","symbol":"A","candle":)" + candle(1, 10) + "}"),
            error("indicator FundingRate needs the derivs feed, which this scan does not supply"));
}

std::string feed(int t, const std::string& deriv = "") {
  return R"({"cmd":"feed","symbol":"A","candle":)" + candle(t, 10) +
         (deriv.empty() ? "" : R"(,"feeds":{"deriv":)" + deriv + "}") + "}";
}

const std::string kOk = R"({"ok":true})";
const std::string kEvaluate = R"({"cmd":"evaluate"})";

TEST(DerivativesScan, LiveStepsWithoutATickAdvanceNothing) {
  // Inside a look-back the indicator is exempt from the feed check, so a
  // step without a tick is accepted and gives no value.
  const std::string mean = indicator("FundingRateMean", "2");
  auto s = screener(spec_on(R"({"kind":"prev","of":)" + mean + R"(,"bars":0})"));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->command(feed(1, tick(0.0001))), kOk);
  EXPECT_EQ(s->command(kEvaluate), R"({"matches":[],"scanned":1})");
  ASSERT_EQ(s->command(feed(2)), kOk);
  EXPECT_EQ(s->command(kEvaluate), R"({"matches":[],"scanned":1})");
  // The second tick fills the window of two, across the step without one.
  ASSERT_EQ(s->command(feed(3, tick(0.0003))), kOk);
  EXPECT_EQ(s->command(kEvaluate), R"({"matches":[)" +
                                       match("A", R"x("prev(FundingRateMean(2),0)":0.0002)x") +
                                       R"(],"scanned":1})");
  // A stateless type as a direct operand: every step must carry a tick.
  auto basis = screener(spec_on(indicator("FundingBasis")));
  ASSERT_TRUE(basis);
  ASSERT_EQ(basis->command(feed(1, tick(0.0001, 500, 103))), kOk);
  EXPECT_EQ(basis->command(kEvaluate),
            R"({"matches":[)" + match("A", R"x("FundingBasis()":0.03)x") + R"(],"scanned":1})");
}

TEST(DerivativesScan, FeedBatchRepeatsOneTick) {
  auto s = screener(spec_on(indicator("OpenInterestDelta")));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->command(feed(1, tick(0.0001, 400))), kOk);
  ASSERT_EQ(s->command(R"({"cmd":"feed_batch","symbol":"A","candles":)" +
                       list({candle(2, 10), candle(3, 10)}) + R"(,"feeds":{"deriv":)" +
                       tick(0.0001, 460) + "}}"),
            kOk);
  // 460 - 400 on the first candle of the batch, then 460 - 460.
  EXPECT_EQ(s->command(kEvaluate),
            R"({"matches":[)" + match("A", R"x("OpenInterestDelta()":0.0)x") + R"(],"scanned":1})");
}

TEST(DerivativesScan, LeverageRatioAgainstAReference) {
  const std::string elr = indicator("EstimatedLeverageRatio");
  const std::string candles_a = list({candle(1, 10), candle(2, 30)});
  const std::string candles_b = list({candle(1, 4), candle(2, 12)});
  // The spec's reference symbol B: A's close 30 over B's 12 at the same time.
  auto with_symbol = screener(spec_on(elr, R"(["A","B"])", R"(,"reference":"B")"));
  ASSERT_TRUE(with_symbol);
  EXPECT_EQ(with_symbol->command(scan(R"({"A":)" + candles_a + R"(,"B":)" + candles_b + "}")),
            R"({"matches":[)" + match("A", R"x("EstimatedLeverageRatio()":2.5)x") + "," +
                match("B", R"x("EstimatedLeverageRatio()":1.0)x") + R"(],"scanned":2})");
  // A's own reference series; without one there is no value and no error.
  auto plain = screener(spec_on(elr));
  ASSERT_TRUE(plain);
  EXPECT_EQ(
      plain->command(scan(R"({"A":{"candles":)" + candles_a + R"(,"reference":)" +
                          list({candle(1, 5), candle(2, 7.5)}) + "}}")),
      R"({"matches":[)" + match("A", R"x("EstimatedLeverageRatio()":4.0)x") + R"(],"scanned":1})");
  EXPECT_EQ(plain->command(scan(R"({"A":)" + candles_a + "}")), R"({"matches":[],"scanned":1})");
  // Live: the step's "reference" value, and a step without one.
  ASSERT_EQ(plain->command(R"({"cmd":"feed","symbol":"A","candle":)" + candle(1, 10) + "}"), kOk);
  EXPECT_EQ(plain->command(kEvaluate), R"({"matches":[],"scanned":1})");
  ASSERT_EQ(plain->command(R"({"cmd":"feed","symbol":"A","candle":)" + candle(2, 10) +
                           R"(,"feeds":{"reference":-4}})"),
            kOk);
  EXPECT_EQ(
      plain->command(kEvaluate),
      R"({"matches":[)" + match("A", R"x("EstimatedLeverageRatio()":0.0)x") + R"(],"scanned":1})");
}

}  // namespace
}  // namespace tolvex::screener
