// The input rule of the types that read the step's order book: a step
// without a book gives nothing and changes nothing; otherwise the book goes
// to `push(const OrderBook&)`.
#pragma once

#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "records.h"

namespace tolvex {

template <class Derived>
class BookDriven : public StepLoop<BookDriven<Derived>, IndicatorEvaluator> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    if (in.orderbook == nullptr) return std::nullopt;
    return static_cast<Derived*>(this)->push(*in.orderbook);
  }
};

// True when both sides hold at least one level. Screener books always do;
// the stateless book types give 0 for a book that does not.
inline bool two_sided(const OrderBook& book) {
  return !book.bids.empty() && !book.asks.empty();
}

}  // namespace tolvex
