// Root mean square of the percent drawdowns from the rolling n-level high,
// over the last n drawdowns: the first value comes at step 2n - 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/non_negative.h"
#include "indicators/common/resummed_sum.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class UlcerIndex final : public CloseDriven<UlcerIndex> {
 public:
  static Result<UlcerIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return UlcerIndex(n);
  }

  std::optional<double> push(double x) {
    const double high = highs_.push(x);
    if (!highs_.is_full()) return std::nullopt;
    double q = 0.0;
    if (high != 0) {
      const double pct = (x - high) * 100.0 / high;
      q = pct * pct;
    }
    if (squares_.is_full() && squares_.window().oldest() != 0) --nonzero_;
    squares_.push(q);
    if (q != 0) ++nonzero_;
    if (!squares_.is_full()) return std::nullopt;
    // Between re-sums the sum of squares keeps residues of values that have
    // left: it can dip below 0 (a NaN root) or miss the exact 0 of a window
    // that stayed at its high.
    if (nonzero_ == 0) return 0.0;
    return std::sqrt(non_negative(squares_.sum()) / static_cast<double>(squares_.capacity()));
  }
  std::size_t warmup() const override { return 2 * squares_.capacity() - 1; }

 private:
  explicit UlcerIndex(std::size_t n) : highs_(n, ExtremeQueue::Kind::Max), squares_(n) {}
  ExtremeQueue highs_;
  ResummedSum squares_;
  std::size_t nonzero_ = 0;
};

}  // namespace tolvex
