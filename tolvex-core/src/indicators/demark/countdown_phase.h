// The phase of a countdown and its two counts. A completed buy setup turns
// the phase to buy, a completed sell setup to sell; entering another phase
// starts both counts over. The phase never returns to none.
#pragma once

#include <cstddef>

namespace tolvex {

class CountdownPhase {
 public:
  enum class Phase { None, Buy, Sell };

  // Run on each counted bar right after its setup count; true when the
  // phase changed (the counts are then 0).
  bool switch_on(bool buy_setup_complete, bool sell_setup_complete) {
    const Phase next = buy_setup_complete ? Phase::Buy : sell_setup_complete ? Phase::Sell : phase_;
    if (next == phase_) return false;
    phase_ = next;
    buy_ = 0;
    sell_ = 0;
    return true;
  }

  Phase phase() const { return phase_; }
  // The count of the current phase (0 in phase none).
  std::size_t count() const {
    return phase_ == Phase::Buy ? buy_ : phase_ == Phase::Sell ? sell_ : 0;
  }
  // One more bar for the current phase's count; only called in phase buy
  // or sell.
  void advance() {
    if (phase_ == Phase::Buy) ++buy_;
    if (phase_ == Phase::Sell) ++sell_;
  }

  // +buy count, -sell count, 0 in phase none. A sell count of 0 is
  // published as -0.0: the negation of the count.
  double signed_count() const {
    if (phase_ == Phase::Buy) return static_cast<double>(buy_);
    if (phase_ == Phase::Sell) return -static_cast<double>(sell_);
    return 0.0;
  }
  double direction() const {
    return phase_ == Phase::Buy ? 1.0 : phase_ == Phase::Sell ? -1.0 : 0.0;
  }

 private:
  Phase phase_ = Phase::None;
  std::size_t buy_ = 0;
  std::size_t sell_ = 0;
};

}  // namespace tolvex
