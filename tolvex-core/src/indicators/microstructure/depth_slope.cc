#include "indicators/microstructure/depth_slope.h"

#include <span>

#include "indicator.h"

namespace tolvex {

namespace {

// Slope of y = cumulative size over levels 1..i against x = distance of
// level i from the mid; 0 when every level sits at the same distance.
// `sign` is +1 for asks (above the mid) and -1 for bids.
double side_slope(std::span<const Level> side, double mid, double sign) {
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, depth = 0.0;
  for (const Level& level : side) {
    const double x = sign > 0.0 ? level.price - mid : mid - level.price;
    depth += level.size;
    sx += x;
    sy += depth;
    sxx += x * x;
    sxy += x * depth;
  }
  const double n = static_cast<double>(side.size());
  const double denominator = n * sxx - sx * sx;
  if (denominator == 0.0) return 0.0;
  return (n * sxy - sx * sy) / denominator;
}

}  // namespace

double DepthSlope::push(const OrderBook& book) const {
  if (book.bids.size() < 2 || book.asks.size() < 2) return 0.0;
  const double mid = midpoint(book.bids.front().price, book.asks.front().price);
  return midpoint(side_slope(book.bids, mid, -1.0), side_slope(book.asks, mid, 1.0));
}

}  // namespace tolvex
