/*
 * Keeps n-bar windows of volume and of the two-bar range, plus two pressure averages. Each bar
 * after the first turns the change of its weighted price into buying and selling pressure, then
 * compares the two averages.
 */
#include "indicators/volume/demand_index.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

namespace {

// The bar's weighted price (H + L + 2C) / 4.
double weighted(const Candle& bar) {
  return (bar.high + bar.low + 2 * bar.close) / 4;
}

}  // namespace

DemandIndex::DemandIndex(std::size_t n)
    : volumes_(n, FlowWindow::Sum::Plain),
      ranges_(n, FlowWindow::Sum::Plain),
      alpha_(2.0 / (static_cast<double>(n) + 1.0)),
      beta_(1.0 - alpha_) {}

std::optional<double> DemandIndex::push(const Candle& bar) {
  // Volume is windowed from the first bar, so it covers the current bar and the n - 1 before it.
  // Ranges start on the second bar.
  volumes_.push(bar.volume);
  const bool first = !has_prev_;
  const Candle prev = prev_;
  has_prev_ = true;
  prev_ = bar;
  if (first) return std::nullopt;
  ranges_.push(std::max(bar.high, prev.high) - std::min(bar.low, prev.low));
  if (!ranges_.is_full()) return std::nullopt;

  const double n = static_cast<double>(ranges_.capacity());
  const double avg_volume = volumes_.sum() / n;
  const double avg_range = ranges_.sum() / n;
  const double k = weighted(bar);
  const double kp = weighted(prev);
  // Without a mean volume, a mean range or a price level the pressures are
  // undefined: the last reading stands.
  if (avg_volume == 0 || k == 0 || kp == 0 || avg_range == 0) return value_;

  const double move = (k - kp) / std::min(k, kp);
  const double relative_volume = bar.volume / avg_volume;
  // The exponent is capped at 88 so the damping stays finite.
  const double damping = std::exp(std::min(std::fabs(move) * (3 * k) / avg_range, 88.0));
  const double weak = relative_volume / damping;
  const bool rising = move > 0;
  // A rise puts full relative volume on the buying side and damps the selling side; a fall or no
  // move does the reverse.
  buying_.push(rising ? relative_volume : weak, alpha_, beta_);
  selling_.push(rising ? weak : relative_volume, alpha_, beta_);
  if (!buying_.seeded || !selling_.seeded) return value_;

  const double bp = buying_.avg;
  const double sp = selling_.avg;
  // bp = 2 and sp = 1 give 100 * (1 - 0.5) = 50.
  if (sp < bp)
    value_ = 100 * (1 - sp / bp);
  else if (sp > bp)
    value_ = -100 * (1 - bp / sp);
  else
    value_ = 0.0;
  return value_;
}

}  // namespace tolvex
