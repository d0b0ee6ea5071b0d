// The book types on single books, with values worked by hand, and the
// order-flow imbalance across books.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace tolvex::test {
namespace {

struct BookCase {
  const char* name;
  std::vector<double> params;
  OrderBook book;
  double want;
};

class OneBook : public ::testing::TestWithParam<BookCase> {};

TEST_P(OneBook, Value) {
  const BookCase& c = GetParam();
  IndicatorBox ev = build(c.name, c.params);
  ASSERT_TRUE(ev);
  EXPECT_EQ(feed(*ev, {c.book, 100, {}}), c.want);
}

const OrderBook kDeep = book({{100, 2}, {99, 2}, {97, 6}}, {{101, 3}, {103, 1}});
const OrderBook kOneSided = book({{100, 2}}, {});
// Prices whose plain sum overflows: the midpoint must not.
const OrderBook kHuge = book({{1.5e308, 0}}, {{1.7e308, 0}});

INSTANTIATE_TEST_SUITE_P(
    Microstructure, OneBook,
    ::testing::Values(
        BookCase{"OrderBookImbalanceTop1", {}, book({{99, 3}}, {{101, 1}}), 0.5},
        BookCase{"OrderBookImbalanceTop1", {}, book({{99, 0}}, {{101, 0}}), 0},
        BookCase{"OrderBookImbalanceTop1", {}, kOneSided, 0},
        BookCase{"OrderBookImbalanceFull", {}, kDeep, (10.0 - 4.0) / 14.0},
        BookCase{"OrderBookImbalanceFull", {}, kOneSided, 0},
        BookCase{"OrderBookImbalanceTopN", {2}, kDeep, 0},                    // 4 against 4
        BookCase{"OrderBookImbalanceTopN", {5}, kDeep, (10.0 - 4.0) / 14.0},  // past both sides
        BookCase{"OrderBookImbalanceTopN", {5}, kOneSided, 0},
        BookCase{"QuotedSpread", {}, book({{99, 1}}, {{101, 1}}), 200},
        BookCase{"QuotedSpread", {}, kHuge, 1249.9999999999995},  // 2e307 / 1.6e308 in bps
        BookCase{"QuotedSpread", {}, kOneSided, 0},
        BookCase{"Microprice", {}, book({{99, 1}}, {{101, 3}}), 99.5},
        BookCase{"Microprice", {}, book({{99, 0}}, {{101, 0}}), 100},
        BookCase{"Microprice", {}, kHuge, 1.6e308}, BookCase{"Microprice", {}, kOneSided, 0},
        // Bid side: x 1, 2 and y 3, 8 gives 5; ask side: y 1, 5 gives 4.
        BookCase{"DepthSlope", {}, book({{99, 3}, {98, 5}}, {{101, 1}, {102, 4}}), 4.5},
        // Two bids at one distance: that side's slope is 0, the asks' 4.
        BookCase{"DepthSlope", {}, book({{99, 3}, {99, 5}}, {{101, 1}, {102, 4}}), 2},
        BookCase{"DepthSlope", {}, book({{99, 3}}, {{101, 1}, {102, 4}}), 0}));

TEST(OrderFlowImbalance, FirstBookOnlyPrimesAndOneSidedBooksAreSkipped) {
  IndicatorBox ev = build("OrderFlowImbalance", {1});
  ASSERT_TRUE(ev);
  EXPECT_EQ(feed(*ev, {book({{99, 3}}, {{101, 1}}), 100, {}}), kNone);
  // Neither a missing book nor a one-sided one moves the stored quotes.
  EXPECT_EQ(feed(*ev, Step{}), kNone);
  EXPECT_EQ(feed(*ev, {book({{150, 9}}, {}), 100, {}}), kNone);
  // A higher bid with the ask unchanged: the new bid size.
  EXPECT_EQ(feed(*ev, {book({{100, 7}}, {{101, 1}}), 100, {}}), 7);
  // Bid unchanged (7 -> 2: -5), ask lower (+4 added on the ask side): -9.
  EXPECT_EQ(feed(*ev, {book({{100, 2}}, {{100.5, 4}}), 100, {}}), -9);
  // Bid lower (the 2 withdrawn), ask higher (the 4 withdrawn): -2 + 4.
  EXPECT_EQ(feed(*ev, {book({{99.5, 6}}, {{101, 8}}), 100, {}}), 2);
}

}  // namespace
}  // namespace tolvex::test
