#include "indicators/statistics/shannon_entropy.h"

#include <algorithm>
#include <cmath>

#include "indicators/statistics/window_range.h"

namespace tolvex {

Result<ShannonEntropy, IndicatorError> ShannonEntropy::create(std::size_t n, std::size_t bins) {
  if (n == 0 || bins == 0) return err(IndicatorError::period_zero());
  if (bins == 1) return err(IndicatorError::invalid_period("Shannon entropy needs bins >= 2"));
  TOLVEX_TRY(check_period(bins));
  TOLVEX_TRY(check_period(n));
  return ShannonEntropy(n, bins);
}

std::optional<double> ShannonEntropy::push(double x) {
  if (scratch_.empty() && window_.size() + 1 == window_.capacity())
    scratch_.resize(std::min(bins_, window_.capacity()));
  window_.push(x);
  if (!window_.is_full()) return std::nullopt;
  WindowRange r = window_range(window_);
  double lo = r.lo;
  double hi = r.hi;
  if (!(lo < hi)) return 0.0;
  std::size_t bins = bins_;
  double last = static_cast<double>(bins - 1);
  double width = (hi - lo) / static_cast<double>(bins);
  auto bin_of = [&](double v) {
    // Compared as a double first: the top value lands exactly on `bins`,
    // and a ratio that is not a number must not reach the integer cast.
    double b = std::trunc((v - lo) / width);
    return b < last ? static_cast<std::size_t>(b > 0 ? b : 0) : bins - 1;
  };
  double nf = static_cast<double>(window_.size());
  double h = -0.0;
  // The non-empty bins in ascending order, either way.
  auto add = [&](std::size_t c) {
    double p = static_cast<double>(c) / nf;
    h -= p * std::log2(p);
  };
  if (bins <= window_.size()) {
    window_.for_each([&](double v) { ++scratch_[bin_of(v)]; });
    // Every bin is visited for the sum anyway, so it is cleared there for
    // the next update.
    for (std::size_t& c : scratch_) {
      if (c == 0) continue;
      add(c);
      c = 0;
    }
    return h;
  }
  std::size_t k = 0;
  window_.for_each([&](double v) { scratch_[k++] = bin_of(v); });
  std::sort(scratch_.begin(), scratch_.end());
  for (std::size_t i = 0; i < k;) {
    std::size_t j = i + 1;
    while (j < k && scratch_[j] == scratch_[i]) ++j;
    add(j - i);
    i = j;
  }
  return h;
}

}  // namespace tolvex
