#include "indicators/trend/rwi.h"

#include <algorithm>
#include <cmath>

#include "indicators/common/true_range.h"

namespace tolvex {

std::optional<double> Rwi::push(const Candle& bar) {
  if (has_prev_) trs_.push(true_range(bar.high, bar.low, prev_close_));
  has_prev_ = true;
  prev_close_ = bar.close;
  bars_.push(Range{bar.high, bar.low});
  if (!bars_.is_full()) return std::nullopt;

  const std::size_t n = bars_.capacity();
  double high = 0;
  double low = 0;
  // The newest x - 1 ranges, summed newest first from -0.0: the same
  // values as a sum oldest first, up to rounding, at linear cost.
  double tr_sum = -0.0;
  for (std::size_t x = 2; x <= n; ++x) {
    tr_sum += trs_.back(x - 2);
    const double atr = tr_sum / static_cast<double>(x - 1);
    const double scale = std::sqrt(static_cast<double>(x)) * atr;
    if (scale == 0) continue;
    const Range& back = bars_.back(x - 1);
    high = std::max(high, (bar.high - back.low) / scale);
    low = std::max(low, (back.high - bar.low) / scale);
  }
  return publish({{"high", high}, {"low", low}});
}

}  // namespace tolvex
