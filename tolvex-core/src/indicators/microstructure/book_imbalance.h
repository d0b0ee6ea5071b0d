// The depth imbalance shared by the order-book imbalance types: bid depth B
// against ask depth A, summed over the first levels of each side.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "indicators/microstructure/book_driven.h"
#include "records.h"

namespace tolvex {

// (B - A) / (B + A), and 0 when there is no depth at all.
inline double depth_imbalance(double bids, double asks) {
  const double total = bids + asks;
  if (total <= 0.0) return 0.0;
  return (bids - asks) / total;
}

// The summed size of the first min(levels, side length) levels, best first.
inline double top_depth(std::span<const Level> side, std::size_t levels) {
  const std::size_t n = std::min(levels, side.size());
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) sum += side[i].size;
  return sum;
}

// The imbalance of the first `levels` levels; 0 for a one-sided book.
inline double book_imbalance(const OrderBook& book, std::size_t levels) {
  if (!two_sided(book)) return 0.0;
  return depth_imbalance(top_depth(book.bids, levels), top_depth(book.asks, levels));
}

}  // namespace tolvex
