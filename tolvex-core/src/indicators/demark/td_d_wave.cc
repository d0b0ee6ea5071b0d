#include "indicators/demark/td_d_wave.h"

namespace tolvex {

std::optional<double> TdDWave::push(const Candle& bar) {
  ring_.push(Span{bar.high, bar.low});
  if (ring_.is_full()) {
    const Span middle = ring_[n_];
    bool swing_high = true;
    bool swing_low = true;
    for (std::size_t i = 0; i < ring_.size(); ++i) {
      if (i == n_) continue;
      const Span& other = ring_[i];
      if (!(middle.high > other.high)) swing_high = false;
      if (!(middle.low < other.low)) swing_low = false;
    }
    // An outside bar that is both the highest and the lowest says nothing
    // about the direction.
    if (swing_high && !swing_low) advance(Direction::Up);
    if (swing_low && !swing_high) advance(Direction::Down);
  }
  if (wave_ == 0) return std::nullopt;
  return static_cast<double>(wave_);
}

void TdDWave::advance(Direction to) {
  if (direction_ == to) return;
  direction_ = to;
  wave_ = wave_ % 8 + 1;
}

}  // namespace tolvex
