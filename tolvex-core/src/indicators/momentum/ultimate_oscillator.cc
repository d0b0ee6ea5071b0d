/*
 * Each bar yields buying pressure (close minus the lower of low and previous close) and true
 * range; pairs go into a window one longer than the longest span, three Spans keep running sums,
 * and their ratios are weighted 4, 2, 1 and scaled to 0..100.
 */
#include "indicators/momentum/ultimate_oscillator.h"

#include <algorithm>

namespace tolvex {

// longest_ is declared before pairs_, so it is set when pairs_ uses it.
UltimateOscillator::UltimateOscillator(std::size_t p1, std::size_t p2, std::size_t p3)
    : longest_(std::max({p1, p2, p3})),
      spans_{Span{p1}, Span{p2}, Span{p3}},
      pairs_(longest_ + 1) {}

std::optional<double> UltimateOscillator::push(const Candle& bar) {
  std::optional<double> c = prev_close_;
  prev_close_ = bar.close;
  if (!c) return std::nullopt;
  double low = std::min(bar.low, *c);
  Pair p{bar.close - low, std::max(bar.high, *c) - low};
  pairs_.push(p);
  for (Span& s : spans_) {
    s.add(p);
    // After the push, back(length) is the pair that has just left that span.
    if (pairs_.size() > s.length) s.remove(pairs_.back(s.length));
  }
  // Every span must be complete, which the longest one decides.
  if (pairs_.size() < longest_) return std::nullopt;
  double weighted = 4.0 * spans_[0].ratio() + 2.0 * spans_[1].ratio() + spans_[2].ratio();
  // The weights add to 7, so three ratios of 1 give exactly 100.
  return weighted * 100.0 / 7.0;
}

// The term counts let ratio tell an empty or flat span from rounding residue.
void UltimateOscillator::Span::add(const Pair& p) {
  bp += p.bp;
  tr += p.tr;
  bp_terms += p.bp != 0.0;
  tr_terms += p.tr != 0.0;
}

void UltimateOscillator::Span::remove(const Pair& p) {
  bp -= p.bp;
  tr -= p.tr;
  bp_terms -= p.bp != 0.0;
  tr_terms -= p.tr != 0.0;
}

}  // namespace tolvex
