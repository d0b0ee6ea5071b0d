// Vertical horizontal filter: the range of the last n closes over the sum
// of the last n absolute close-to-close changes. High in trends, low in
// congestion. First value on close n + 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class VerticalHorizontalFilter final : public CloseDriven<VerticalHorizontalFilter> {
 public:
  static Result<VerticalHorizontalFilter, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return VerticalHorizontalFilter(n);
  }

  std::optional<double> push(double close) {
    if (has_prev_) changes_.push(std::fabs(close - prev_));
    prev_ = close;
    has_prev_ = true;
    const double high = highs_.push(close);
    const double low = lows_.push(close);
    if (!changes_.is_full()) return std::nullopt;
    const double sum = changes_.sum();
    return sum == 0 ? 0.0 : (high - low) / sum;
  }
  std::size_t warmup() const override { return changes_.capacity() + 1; }

 private:
  explicit VerticalHorizontalFilter(std::size_t n)
      : changes_(n), highs_(n, ExtremeQueue::Kind::Max), lows_(n, ExtremeQueue::Kind::Min) {}

  SumWindow changes_;
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  bool has_prev_ = false;
  double prev_ = 0;
};

}  // namespace tolvex
