// The mid price a trade is measured against: the midpoint of the best quotes
// when the step has a book with both sides, otherwise the step's close (a
// screener step always carries a book for these types; the close serves
// nested operands and direct use).
#pragma once

#include <cmath>
#include <optional>

#include "indicator.h"
#include "records.h"

namespace tolvex {

// The step's mid, or nothing when it is not finite and above zero: every
// use divides by it.
inline std::optional<double> step_mid(const IndicatorInput& in) {
  const OrderBook* book = in.orderbook;
  const double m = book != nullptr && !book->bids.empty() && !book->asks.empty()
                       ? midpoint(book->bids.front().price, book->asks.front().price)
                       : in.candle.close;
  if (!(std::isfinite(m) && m > 0.0)) return std::nullopt;
  return m;
}

}  // namespace tolvex
