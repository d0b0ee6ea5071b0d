// Imbalance of the bid depth against the ask depth over the first n levels
// of each side.
#pragma once

#include <cstddef>

#include "indicators/microstructure/book_driven.h"
#include "indicators/microstructure/book_imbalance.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OrderBookImbalanceTopN final : public BookDriven<OrderBookImbalanceTopN> {
 public:
  static Result<OrderBookImbalanceTopN, IndicatorError> create(std::size_t levels) {
    TOLVEX_TRY(check_period(levels));
    return OrderBookImbalanceTopN(levels);
  }

  double push(const OrderBook& book) const { return book_imbalance(book, levels_); }
  std::size_t warmup() const override { return 1; }

 private:
  explicit OrderBookImbalanceTopN(std::size_t levels) : levels_(levels) {}
  std::size_t levels_;
};

}  // namespace tolvex
