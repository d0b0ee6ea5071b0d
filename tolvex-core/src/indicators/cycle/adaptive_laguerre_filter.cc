/*
 * Each close moves through a four-stage Laguerre filter whose alpha adapts. The move is the
 * absolute distance of the close from the last output. The rolling max and min of the last n moves
 * scale it to [0, 1]. The median of the last five scaled moves becomes alpha. The output weights
 * the stages 1-2-2-1 over 6.
 */
#include "indicators/cycle/adaptive_laguerre_filter.h"

#include "indicator.h"

namespace tolvex {

std::optional<double> AdaptiveLaguerreFilter::push(double x) {
  double diff = 0;
  // The first input seeds every stage with x and leaves diff at 0.
  if (!started_) {
    l0_ = l1_ = l2_ = l3_ = x;
    started_ = true;
  } else {
    diff = std::fabs(x - out_);
  }
  const double hh = highs_.push(diff);
  const double ll = lows_.push(diff);
  // Equal moves leave a zero range, so alpha keeps its last value (1 at the start).
  if (hh - ll > 0) {
    const double v = (diff - ll) / (hh - ll);
    if (recent_size_ < 5) {
      recent_[(recent_head_ + recent_size_) % 5] = v;
      ++recent_size_;
    } else {
      recent_[recent_head_] = v;
      recent_head_ = (recent_head_ + 1) % 5;
    }
    alpha_ = median_of_recent();
  }
  const double g = 1 - alpha_;
  const double p0 = l0_, p1 = l1_, p2 = l2_;
  l0_ = x * alpha_ + g * p0;
  // Each stage reads the previous stage's old value (p0, p1, p2, saved before overwriting) and its
  // new one.
  l1_ = g * l1_ + (p0 - g * l0_);
  l2_ = g * l2_ + (p1 - g * l1_);
  l3_ = g * l3_ + (p2 - g * l2_);
  out_ = (((l0_ + l1_ * 2) + l2_ * 2) + l3_) / 6;
  if (!highs_.is_full()) return std::nullopt;
  return out_;
}

double AdaptiveLaguerreFilter::median_of_recent() const {
  // Insertion sort: at most five values.
  double sorted[5];
  for (std::size_t i = 0; i < recent_size_; ++i) {
    const double v = recent_[i];
    std::size_t j = i;
    for (; j > 0 && v < sorted[j - 1]; --j) sorted[j] = sorted[j - 1];
    sorted[j] = v;
  }
  const std::size_t mid = recent_size_ / 2;
  if (recent_size_ % 2 == 1) return sorted[mid];
  return midpoint(sorted[mid - 1], sorted[mid]);
}

}  // namespace tolvex
