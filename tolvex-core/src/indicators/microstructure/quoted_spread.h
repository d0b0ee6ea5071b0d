// Best ask minus best bid, in basis points of their midpoint.
#pragma once

#include <cstddef>

#include "indicator.h"
#include "indicators/microstructure/book_driven.h"
#include "result.h"

namespace tolvex {

class QuotedSpread final : public BookDriven<QuotedSpread> {
 public:
  static Result<QuotedSpread, IndicatorError> create() { return QuotedSpread(); }

  // 0 for a one-sided book.
  double push(const OrderBook& book) const {
    if (!two_sided(book)) return 0.0;
    const double bid = book.bids.front().price;
    const double ask = book.asks.front().price;
    return (ask - bid) / midpoint(bid, ask) * 10000.0;
  }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
