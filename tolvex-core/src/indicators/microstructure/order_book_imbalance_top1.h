// Imbalance of the sizes at the best bid and the best ask.
#pragma once

#include <cstddef>
#include <cstdint>

#include "indicators/microstructure/book_driven.h"
#include "indicators/microstructure/book_imbalance.h"
#include "result.h"

namespace tolvex {

class OrderBookImbalanceTop1 final : public BookDriven<OrderBookImbalanceTop1> {
 public:
  static Result<OrderBookImbalanceTop1, IndicatorError> create() {
    return OrderBookImbalanceTop1();
  }

  double push(const OrderBook& book) const { return book_imbalance(book, 1); }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
