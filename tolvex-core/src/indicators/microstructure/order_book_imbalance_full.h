// Imbalance of the whole bid depth against the whole ask depth.
#pragma once

#include <cstddef>
#include <cstdint>

#include "indicators/microstructure/book_driven.h"
#include "indicators/microstructure/book_imbalance.h"
#include "result.h"

namespace tolvex {

class OrderBookImbalanceFull final : public BookDriven<OrderBookImbalanceFull> {
 public:
  static Result<OrderBookImbalanceFull, IndicatorError> create() {
    return OrderBookImbalanceFull();
  }

  double push(const OrderBook& book) const { return book_imbalance(book, SIZE_MAX); }
  std::size_t warmup() const override { return 1; }
};

}  // namespace tolvex
