// Vortex indicator: the sums of |high - previous low| ("plus") and of
// |low - previous high| ("minus") over the last n moves, each divided by
// the sum of their true ranges. First value on bar n + 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/running_window_sum.h"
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
    const double tr = true_range(bar.high, bar.low, prev_close_);
    plus_.push(std::fabs(bar.high - prev_low_));
    minus_.push(std::fabs(bar.low - prev_high_));
    tr_.push(tr);
    zero_tr_run_ = tr == 0 ? zero_tr_run_ + 1 : 0;
    remember(bar);
    if (!tr_.is_full()) return std::nullopt;
    // The running TR sum of a window of zero ranges is whatever residue the
    // evicted ranges left: the run of zero ranges tells that the true sum
    // is 0.
    if (zero_tr_run_ >= tr_.capacity() || tr_.sum() == 0)
      return publish({{"plus", 0.0}, {"minus", 0.0}});
    return publish({{"plus", plus_.sum() / tr_.sum()}, {"minus", minus_.sum() / tr_.sum()}});
  }
  std::size_t warmup() const override { return tr_.capacity() + 1; }

 private:
  explicit Vortex(std::size_t n) : plus_(n), minus_(n), tr_(n) {}
  void remember(const Candle& bar) {
    prev_high_ = bar.high;
    prev_low_ = bar.low;
    prev_close_ = bar.close;
  }

  // Plain running sums; a range too wide for a double would leave
  // inf - inf = NaN in them for good, which these re-sum once it has left.
  RunningWindowSum plus_;
  RunningWindowSum minus_;
  RunningWindowSum tr_;
  std::size_t zero_tr_run_ = 0;
  bool has_prev_ = false;
  double prev_high_ = 0;
  double prev_low_ = 0;
  double prev_close_ = 0;
};

}  // namespace tolvex
