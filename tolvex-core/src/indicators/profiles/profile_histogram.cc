/*
 * Derives bin widths, checks profile parameters and fills a ProfileHistogram. build scans the bars
 * once to find the extremes, then again to spread each bar over the bins its low and high fall in;
 * centre and poc read the result.
 */
#include "indicators/profiles/profile_histogram.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

std::optional<double> profile_bin_width(double lo, double hi, std::size_t bins) {
  const double range = hi - lo;
  // The negated test also sends a NaN range down the degenerate path.
  if (!(range > 0)) return std::nullopt;
  const double w = range / static_cast<double>(bins);
  if (!std::isfinite(w) || !(w > 0)) return std::nullopt;
  return w;
}

Status<IndicatorError> check_profile_zero(std::size_t bars, std::size_t bins) {
  if (bars == 0 || bins == 0) return err(IndicatorError::period_zero());
  return Unit{};
}

Status<IndicatorError> check_profile_storage(std::size_t bars, std::size_t bins) {
  TOLVEX_TRY(check_storable(bars));
  return check_storable(bins);
}

namespace {

// floor((price - lo) / w), at most last. The quotient is finite and not
// negative: w is finite and positive and lo is the lowest price.
std::size_t bin_of(double price, double lo, double w, std::size_t last) {
  const double q = (price - lo) / w;
  // Example: lo 10, hi 20 and 4 bins give w 2.5 and last 3; the top price 20 gives q 4, clamped to
  // bin 3, while 12.4 gives 0.96, bin 0.
  if (q >= static_cast<double>(last)) return last;
  return static_cast<std::size_t>(q);
}

}  // namespace

bool ProfileHistogram::build(const FifoWindow<Candle>& bars) {
  // Validated bars hold finite prices, so plain comparisons find the
  // extremes in one pass.
  double lo = bars.oldest().low;
  double hi = bars.oldest().high;
  bars.for_each([&](const Candle& c) {
    if (c.low < lo) lo = c.low;
    if (c.high > hi) hi = c.high;
  });
  lo_ = lo;
  hi_ = hi;
  // Bins are cleared before the width check, so the degenerate path returns with every bin at
  // zero.
  std::fill(counts_.begin(), counts_.end(), 0.0);
  const std::optional<double> w = profile_bin_width(lo_, hi_, bins_);
  degenerate_ = !w;
  if (degenerate_) return false;
  width_ = *w;
  const std::size_t last = bins_ - 1;
  double* bin = counts_.data();
  bars.for_each([&](const Candle& c) {
    const std::size_t b_lo = bin_of(c.low, lo_, width_, last);
    const std::size_t b_hi = bin_of(c.high, lo_, width_, last);
    if (weight_ == Weight::Count) {
      for (std::size_t i = b_lo; i <= b_hi; ++i) bin[i] += 1.0;
    } else if (c.high == c.low) {
      bin[b_lo] += c.volume;
    } else {
      // Example: volume 30 over bins 1 to 3 adds 10 to each.
      const double share = c.volume / static_cast<double>(b_hi - b_lo + 1);
      for (std::size_t i = b_lo; i <= b_hi; ++i) bin[i] += share;
    }
  });
  return true;
}

double ProfileHistogram::centre(std::size_t i) const {
  if (degenerate_) return lo_;
  return lo_ + width_ * (static_cast<double>(i) + 0.5);
}

std::size_t ProfileHistogram::poc() const {
  std::size_t best = 0;
  // The strict comparison keeps the lowest index among ties, so an all-zero histogram gives bin 0.
  for (std::size_t i = 1; i < counts_.size(); ++i)
    if (counts_[i] > counts_[best]) best = i;
  return best;
}

}  // namespace tolvex
