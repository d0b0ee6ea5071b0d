/*
 * Computes the fractal adaptive average over a full window of n closes. It measures the range of
 * the whole window and of each half, turns those ranges into a fractal dimension, and maps that
 * dimension to a smoothing factor between 0.01 and 1 that blends the close into the last value.
 */
#include "indicators/moving_averages/frama.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvex {

namespace {

struct Range {
  double high = -std::numeric_limits<double>::infinity();
  double low = std::numeric_limits<double>::infinity();
  // Window values are finite, so plain comparisons do what maxNum would.
  void add(double v) {
    high = v > high ? v : high;
    low = v < low ? v : low;
  }
  double span() const { return high - low; }
};

}  // namespace

std::optional<double> Frama::push(double x) {
  win_.push(x);
  if (!win_.is_full()) return std::nullopt;
  // create allows only even n, so the two halves are equal; with n = 16, indices 0 to 7 form one
  // half and 8 to 15 the other.
  std::size_t n = win_.capacity(), h = n / 2;
  Range all, older, newer;
  for (std::size_t i = 0; i < n; ++i) {
    double v = win_[i];
    all.add(v);
    (i < h ? older : newer).add(v);
  }
  double n3 = all.span() / static_cast<double>(n);
  double n1 = older.span() / static_cast<double>(h);
  double n2 = newer.span() / static_cast<double>(h);
  // A window or half with zero range keeps alpha at its floor of 0.01 and avoids a log of zero.
  double alpha = 0.01;
  if (n3 > 0 && n2 > 0 && n1 > 0) {
    // Dividing by ln 2 gives log2((n1 + n2) / n3). If each half spans half the total range, n1 =
    // n2 = n3, so the dimension is 1 and alpha is 1. If each half spans the full range, n1 = n2 =
    // 2 * n3, so the dimension is 2 and alpha is exp(-4.6), about 0.01.
    double dimension = (std::log(n2 + n1) - std::log(n3)) / 0.6931471805599453;
    alpha = std::clamp(std::exp((dimension - 1) * (-4.6)), 0.01, 1.0);
  }
  // On the first full window the base is the close itself, so the first value equals x.
  double base = value_ ? *value_ : x;
  value_ = x * alpha + (1 - alpha) * base;
  return value_;
}

}  // namespace tolvex
