// Vortex indicator: the sums of |high - previous low| ("plus") and of
// |low - previous high| ("minus") over the last n moves, each divided by
// the sum of their true ranges. First value on bar n + 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/true_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Vortex final : public BarDriven<Vortex, MultiOutputEvaluator> {
 public:
  static Result<Vortex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Vortex(n);
  }

  std::optional<double> push(const Candle& bar) {
    if (!has_prev_) [[unlikely]] {
      remember(bar);
      has_prev_ = true;
      return std::nullopt;
    }
    const Move m{std::fabs(bar.high - prev_low_), std::fabs(bar.low - prev_high_),
                 true_range(bar.high, bar.low, prev_close_)};
    remember(bar);
    if (moves_.is_full()) {
      const Move old = moves_.oldest();
      plus_ -= old.plus;
      minus_ -= old.minus;
      tr_ -= old.tr;
      if (old.tr != 0) --nonzero_tr_;
    }
    moves_.push(m);
    plus_ += m.plus;
    minus_ += m.minus;
    tr_ += m.tr;
    if (m.tr != 0) ++nonzero_tr_;
    if (!moves_.is_full()) return std::nullopt;
    // The running TR sum of a window of zero ranges is whatever residue the
    // evicted ranges left: the count tells that the true sum is 0.
    if (nonzero_tr_ == 0 || tr_ == 0) return publish({{"plus", 0.0}, {"minus", 0.0}});
    return publish({{"plus", plus_ / tr_}, {"minus", minus_ / tr_}});
  }
  std::size_t warmup() const override { return moves_.capacity() + 1; }

 private:
  struct Move {
    double plus = 0;
    double minus = 0;
    double tr = 0;
  };

  explicit Vortex(std::size_t n) : moves_(n) {}
  void remember(const Candle& bar) {
    prev_high_ = bar.high;
    prev_low_ = bar.low;
    prev_close_ = bar.close;
  }

  FifoWindow<Move> moves_;
  double plus_ = 0;
  double minus_ = 0;
  double tr_ = 0;
  std::size_t nonzero_tr_ = 0;
  bool has_prev_ = false;
  double prev_high_ = 0;
  double prev_low_ = 0;
  double prev_close_ = 0;
};

}  // namespace tolvex
