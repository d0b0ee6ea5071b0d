// Lag-one autocorrelation of trade signs over the last n trades: the mean
// product of consecutive signs, near +1 when orders are split into runs of
// same-side trades.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TradeSignAutocorrelation final : public TradeDriven<TradeSignAutocorrelation> {
 public:
  static Result<TradeSignAutocorrelation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "trade-sign autocorrelation needs period >= 2"));
    return TradeSignAutocorrelation(n);
  }

  // The products of consecutive signs are +1 or -1, so their sum is kept as
  // an integer and follows the window exactly, in constant time.
  std::optional<double> push(const TradePrint& t) {
    const int8_t s = t.side == TradeSide::Buy ? 1 : -1;
    if (signs_.is_full()) products_ -= signs_[0] * signs_[1];
    if (!signs_.empty()) products_ += s * signs_.newest();
    signs_.push(s);
    if (!signs_.is_full()) return std::nullopt;
    return static_cast<double>(products_) / static_cast<double>(signs_.capacity() - 1);
  }
  std::size_t warmup() const override { return signs_.capacity(); }

 private:
  explicit TradeSignAutocorrelation(std::size_t n) : signs_(n) {}

  FifoWindow<int8_t> signs_;
  // Sum over consecutive pairs in the window of s_j * s_j+1.
  int64_t products_ = 0;
};

}  // namespace tolvex
