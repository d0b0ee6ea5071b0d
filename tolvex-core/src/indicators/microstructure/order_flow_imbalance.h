// Order-flow imbalance: the net pressure the best quotes show from one book
// to the next (size added at a better or equal bid, less size withdrawn,
// minus the same on the ask side), summed over the last n book changes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/resummed_sum.h"
#include "indicators/microstructure/book_driven.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class OrderFlowImbalance final : public BookDriven<OrderFlowImbalance> {
 public:
  static Result<OrderFlowImbalance, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return OrderFlowImbalance(n);
  }

  // A one-sided book is not a usable book: nothing, and no change.
  std::optional<double> push(const OrderBook& book) {
    if (!two_sided(book)) return std::nullopt;
    const Level bid = book.bids.front();
    const Level ask = book.asks.front();
    if (!has_prev_) {
      remember(bid, ask);
      return std::nullopt;
    }
    // Each term is a size times an indicator that is 1 or 0.
    const double e =
        bid.size * holds(bid.price >= bid_.price) - bid_.size * holds(bid.price <= bid_.price) -
        (ask.size * holds(ask.price <= ask_.price) - ask_.size * holds(ask.price >= ask_.price));
    remember(bid, ask);
    increments_.push(e);
    if (!increments_.is_full()) return std::nullopt;
    return increments_.sum();
  }
  std::size_t warmup() const override { return increments_.capacity() + 1; }

 private:
  explicit OrderFlowImbalance(std::size_t n) : increments_(n) {}

  static double holds(bool c) { return c ? 1.0 : 0.0; }
  void remember(const Level& bid, const Level& ask) {
    bid_ = bid;
    ask_ = ask;
    has_prev_ = true;
  }

  ResummedSum increments_;
  Level bid_;
  Level ask_;
  bool has_prev_ = false;
};

}  // namespace tolvex
