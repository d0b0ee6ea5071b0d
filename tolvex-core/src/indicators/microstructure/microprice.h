// The best quotes weighted by the size on the opposite side: the price leans
// toward the side whose queue is thinner, where the next move is likelier.
#pragma once

#include <cstddef>

#include "indicator.h"
#include "indicators/microstructure/book_driven.h"
#include "result.h"

namespace tolvex {

class Microprice final : public BookDriven<Microprice> {
 public:
  static Result<Microprice, IndicatorError> create() { return Microprice(); }

  // 0 for a one-sided book; the plain midpoint when both best sizes are 0.
  double push(const OrderBook& book) const {
    if (!two_sided(book)) return 0.0;
    const Level& bid = book.bids.front();
    const Level& ask = book.asks.front();
    const double sizes = bid.size + ask.size;
    if (sizes <= 0.0) return midpoint(bid.price, ask.price);
    return (bid.size * ask.price + ask.size * bid.price) / sizes;
  }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
