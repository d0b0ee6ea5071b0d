#include "indicators/pairs/spearman_correlation.h"

#include "indicators/common/co_moment_ratios.h"
#include "indicators/pairs/two_pass_moments.h"

namespace tolvex {

std::optional<double> SpearmanCorrelation::push(double x, double y) {
  if (slots_.size() < n_) {
    // Everything a full window needs is sized on the push that fills it.
    if (slots_.size() + 1 == n_) {
      rx_.resize(n_);
      ry_.resize(n_);
    }
    x_ranks_.insert(slots_.size(), x);
    y_ranks_.insert(slots_.size(), y);
    slots_.push_back(PairInput{x, y});
  } else {
    const PairInput old = slots_[next_];
    x_ranks_.replace(next_, old.x, x);
    y_ranks_.replace(next_, old.y, y);
    slots_[next_] = PairInput{x, y};
  }
  next_ = next_ + 1 == n_ ? 0 : next_ + 1;
  if (slots_.size() < n_) return std::nullopt;
  x_ranks_.rank(rx_);
  y_ranks_.rank(ry_);
  // Oldest first: the oldest pair sits in the slot the next one will take.
  const std::size_t start = next_;
  auto at = [&](std::size_t i) { return i + start < n_ ? i + start : i + start - n_; };
  const PairMoments m = two_pass_moments(
      n_, [&](std::size_t i) { return rx_[at(i)]; }, [&](std::size_t i) { return ry_[at(i)]; });
  return clamped_correlation(m.cov, m.var_u, m.var_v);
}

}  // namespace tolvex
