// Ehlers' adaptive Laguerre filter: a four-stage Laguerre filter whose
// alpha is the median of the last five readings of how far the close moved
// from the filter, relative to the range of the last n such moves.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AdaptiveLaguerreFilter final : public CloseDriven<AdaptiveLaguerreFilter> {
 public:
  static Result<AdaptiveLaguerreFilter, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return AdaptiveLaguerreFilter(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return n_; }

 private:
  explicit AdaptiveLaguerreFilter(std::size_t n)
      : highs_(n, ExtremeQueue::Kind::Max), lows_(n, ExtremeQueue::Kind::Min), n_(n) {}
  double median_of_recent() const;

  ExtremeQueue highs_;
  ExtremeQueue lows_;
  std::size_t n_;
  bool started_ = false;
  double out_ = 0;
  double alpha_ = 1;
  double l0_ = 0, l1_ = 0, l2_ = 0, l3_ = 0;
  // The last (up to) five relative moves, oldest first from recent_head_.
  double recent_[5] = {};
  std::size_t recent_size_ = 0;
  std::size_t recent_head_ = 0;
};

}  // namespace tolvex
