/*
 * Checks market-data records against fixed rules and returns the first broken rule as an
 * IndicatorError of the record's kind. Candle, Level, OrderBook and CrossSection build a record
 * only once their check passes, while DerivativesTick and the trade list are checked as they
 * stand. OrderBook::check runs Level::make on every level. The make functions of OrderBook and
 * CrossSection check views of their vectors before moving them in, so validation copies nothing.
 */
#include "records.h"

#include <cmath>

namespace tolvex {

namespace {

bool finite(double v) {
  return std::isfinite(v);
}
// Zero fails here but passes finite_non_negative.
bool finite_positive(double v) {
  return std::isfinite(v) && v > 0;
}
// Zero and -0.0 pass; NaN and infinities are refused by isfinite before the sign test.
bool finite_non_negative(double v) {
  return std::isfinite(v) && !(v < 0);
}

IndicatorError fail(IndicatorError::Kind kind, std::string_view message) {
  return {kind, message};
}

// Returns an empty view for a valid bar, otherwise the message of the first rule broken in the
// order below. Candle::is_valid in the header applies the same rules and must stay in step with
// them. Example: open 10, high 12, low 9, close 13 passes the first three tests and stops at the
// high rule.
std::string_view candle_fault(const Candle& c) {
  if (!finite(c.open) || !finite(c.high) || !finite(c.low) || !finite(c.close))
    return "open, high, low, close must all be finite";
  if (!finite(c.volume)) return "volume must be finite";
  if (c.volume < 0) return "volume must be non-negative";
  if (c.low > c.high) return "high must be >= low";
  if (c.high < c.open || c.high < c.close) return "high must be >= open and >= close";
  if (c.low > c.open || c.low > c.close) return "low must be <= open and <= close";
  return {};
}

}  // namespace

Result<Candle, IndicatorError> Candle::make(int64_t time, double open, double high, double low,
                                            double close, double volume) {
  Candle c{time, open, high, low, close, volume};
  std::string_view fault = candle_fault(c);
  if (!fault.empty()) return err(fail(IndicatorError::Kind::InvalidCandle, fault));
  return c;
}

// The funding rate may be negative or zero, the three prices must exceed zero, and the timestamp
// is not checked; a valid tick is returned unchanged.
Result<DerivativesTick, IndicatorError> DerivativesTick::validate(const DerivativesTick& t) {
  constexpr auto kind = IndicatorError::Kind::InvalidDerivativesTick;
  if (!finite(t.funding_rate)) return err(fail(kind, "funding_rate must be finite"));
  if (!finite_positive(t.mark_price) || !finite_positive(t.index_price) ||
      !finite_positive(t.futures_price))
    return err(fail(kind, "mark_price, index_price and futures_price must be finite and positive"));
  // The seven quantities are tested in this order, and the first negative, NaN or infinite one
  // fails with the shared message.
  for (double v : {t.open_interest, t.long_size, t.short_size, t.taker_buy_volume,
                   t.taker_sell_volume, t.long_liquidation, t.short_liquidation}) {
    if (!finite_non_negative(v))
      return err(fail(
          kind, "open interest, sizes, volumes and liquidations must be finite and non-negative"));
  }
  return t;
}

// A size of 0 is accepted; a price of 0 is not.
Result<Level, IndicatorError> Level::make(double price, double size) {
  constexpr auto kind = IndicatorError::Kind::InvalidOrderBook;
  if (!finite_positive(price)) return err(fail(kind, "level price must be finite and positive"));
  if (!finite_non_negative(size))
    return err(fail(kind, "level size must be finite and non-negative"));
  return Level{price, size};
}

Status<IndicatorError> OrderBook::check(std::span<const Level> bids, std::span<const Level> asks) {
  constexpr auto kind = IndicatorError::Kind::InvalidOrderBook;
  // Every level of both sides passes Level::make first, so a bad level is reported before an empty
  // side or a misordering.
  for (std::span<const Level> side : {bids, asks}) {
    for (const Level& l : side) {
      auto checked = Level::make(l.price, l.size);
      if (!checked) return err(checked.error());
    }
  }
  if (bids.empty() || asks.empty())
    return err(fail(kind, "order book must have at least one bid and one ask"));
  // A repeated price on one side fails, so bids 100, 100 are refused.
  for (size_t i = 1; i < bids.size(); ++i) {
    if (!(bids[i - 1].price > bids[i].price))
      return err(fail(kind, "bids must be strictly descending in price"));
  }
  for (size_t i = 1; i < asks.size(); ++i) {
    if (!(asks[i - 1].price < asks[i].price))
      return err(fail(kind, "asks must be strictly ascending in price"));
  }
  // Equal best prices count as crossed: a best bid of 100 with a best ask of 100 fails.
  if (!(bids.front().price < asks.front().price))
    return err(fail(kind, "order book must be uncrossed (best_bid < best_ask)"));
  return Unit{};
}

Result<OrderBook, IndicatorError> OrderBook::make(std::vector<Level> bids,
                                                  std::vector<Level> asks) {
  if (auto checked = check(bids, asks); !checked) return err(checked.error());
  return OrderBook{std::move(bids), std::move(asks)};
}

Status<IndicatorError> validate_trades(std::span<const TradePrint> trades) {
  constexpr auto kind = IndicatorError::Kind::InvalidTrade;
  // Only price and size are checked; side and timestamp are taken as they come, and the first bad
  // trade ends the scan.
  for (const TradePrint& t : trades) {
    if (!finite_positive(t.price))
      return err(fail(kind, "trade price must be finite and positive"));
    if (!finite_non_negative(t.size))
      return err(fail(kind, "trade size must be finite and non-negative"));
  }
  return Unit{};
}

Status<IndicatorError> CrossSection::check(std::span<const CrossSectionMember> members) {
  constexpr auto kind = IndicatorError::Kind::InvalidCrossSection;
  // A member's change may be negative, and its boolean flags are not checked.
  if (members.empty()) return err(fail(kind, "cross-section must contain at least one member"));
  for (const CrossSectionMember& m : members) {
    if (!finite(m.change)) return err(fail(kind, "member change must be finite"));
    if (!finite_non_negative(m.volume))
      return err(fail(kind, "member volume must be finite and non-negative"));
  }
  return Unit{};
}

Result<CrossSection, IndicatorError> CrossSection::make(std::vector<CrossSectionMember> members,
                                                        int64_t timestamp) {
  if (auto checked = check(members); !checked) return err(checked.error());
  return CrossSection{std::move(members), timestamp};
}

}  // namespace tolvex
